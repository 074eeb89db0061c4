/*
 * Assembles the developer panel in one pass and then only reacts to its buttons. Place creates an
 * inactive canvas root, adds the tools and their views, wires them together, adds the buttons, and
 * last injects and activates everything. The buttons reach the tools through the panel pointer
 * their callbacks capture, while Update keeps the localization band in step with the sweep.
 */
#include "core/devtools/DevToolsPanel.h"

#include "core/devtools/ConsoleCommandsRegisterer.h"
#include "core/devtools/CustomJobStarter.h"
#include "core/devtools/DebugPanelController.h"
#include "core/devtools/DevRecordCamera.h"
#include "core/devtools/DisplayAbsolutePath.h"
#include "core/devtools/DisplaySaveData.h"
#include "core/devtools/PerformanceOverlay.h"
#include "core/devtools/ProfilerSavingController.h"
#include "core/devtools/TestLocalizationTexts.h"
#include "engine/core/Color.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"

#include <utility>

namespace Core::DevTools {
namespace {

using Engine::Color;
using Engine::GameObject;

// A button and its gap take 108 units, so the nine buttons need 9 * 96 + 8 * 12 = 960 of the
// column's 1000.
constexpr float ButtonHeight = 96.0f;
constexpr float ButtonGap = 12.0f;

// Makes an empty text that fills its parent from the top left and lets the pointer through; the
// tool that receives it supplies the content.
Engine::Label* PanelText(GameObject* parent, const std::string& name, float size)
{
    Engine::Label* label = Engine::UiBuild::Text(name, parent->transform(), "", size, Engine::TextAlignment::TopLeft);
    label->SetRaycastTarget(false);
    Engine::UiBuild::Rect(label->gameObject())->Stretch();
    return label;
}

} // namespace

DevToolsPanel* DevToolsPanel::Place(Engine::DiContainer& container, Engine::Transform* parent)
{
    // The root starts inactive so that no tool runs before it is wired and injected; the end of
    // this method switches it on.
    GameObject* root = Engine::UiBuild::CanvasRoot("DevTools", parent, SortingOrder, false);
    auto* panel = root->AddComponent<DevToolsPanel>();
    panel->_column = Engine::UiBuild::Placed("Buttons", root->transform(), {1.0f, 0.5f}, {200, 1000}, {-110, -100});

    // Built before the controller and the commands, since both are given a reference to it.
    panel->_overlay = PerformanceOverlay::Build(root->transform());
    panel->_osd = root->AddComponent<DebugPanelController>();
    panel->_osd->SetOverlay(panel->_overlay);
    panel->_commands = root->AddComponent<ConsoleCommandsRegisterer>();
    panel->_commands->SetOverlay(panel->_overlay);
    panel->_profiler = root->AddComponent<ProfilerSavingController>();
    // No reference is kept: this tool works by its own key and needs nothing from the buttons.
    root->AddComponent<CustomJobStarter>();

    // The save viewer: a dark sheet over the screen with the save's text.
    GameObject* sheet = Engine::UiBuild::Placed("SaveSheet", root->transform(), {0.5f, 0.5f}, {1000, 1700}, {0, 0});
    sheet->AddComponent<Engine::UiImage>()->SetColor(Color(0.02f, 0.03f, 0.05f, 0.92f));
    Engine::Label* saveText = PanelText(sheet, "SaveText", 18);
    panel->_saveData = root->AddComponent<DisplaySaveData>();
    // The sheet is handed over visible; DisplaySaveData hides it in its Start.
    panel->_saveData->SetView(sheet, saveText);

    // The localization sweep shows each text in a band across the screen.
    GameObject* band = Engine::UiBuild::Placed("LocalizationBand", root->transform(), {0.5f, 0.5f}, {1000, 200}, {0, 500});
    band->AddComponent<Engine::UiImage>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.5f));
    panel->_localization = root->AddComponent<TestLocalizationTexts>();
    panel->_localization->SetLabel(PanelText(band, "Text", 44));
    panel->_localizationBand = band;
    band->SetActive(false);

    GameObject* link = Engine::UiBuild::Placed("DeepLink", root->transform(), {0.5f, 0.0f}, {1000, 60}, {0, 60});
    root->AddComponent<DisplayAbsolutePath>()->SetLabel(PanelText(link, "Text", 28));

    // The recording camera draws over the main one while it is on.
    GameObject* cameraObject = GameObject::Create("DevRecordCamera", root->transform(), false);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetDepth(50.0f);
    camera->SetFieldOfView(45.0f);
    panel->_recordCamera = cameraObject->AddComponent<DevRecordCamera>();
    // An empty object marks the orbit's centre; the offset below raises the point looked at by
    // 0.7.
    panel->_recordCamera->Target = GameObject::Create("DevRecordTarget", root->transform())->transform();
    panel->_recordCamera->TargetOffset = Engine::Vector3(0.0f, 0.7f, 0.0f);
    panel->_recordCamera->Distance = 6.0f;
    panel->_recordCamera->SlopeAngle = 20.0f;
    panel->_recordCamera->AutoRotate = true;

    // The callbacks hold a raw panel pointer. Their subscriptions live in the panel's own entries,
    // which ties them to its lifetime.
    panel->AddButton("Save", [panel] { panel->_saveData->Flip(); });
    panel->AddButton("OSD", [panel] { panel->_osd->ToggleOsd(); });
    panel->AddButton("Texts", [panel] { panel->RunLocalizationSweep(); });
    panel->AddButton("Orbit", [panel] { panel->ToggleRecordCamera(); });
    panel->AddButton("Profile", [panel] { panel->_profiler->Toggle(); });
    panel->AddButton("+Gold", [panel] { panel->_commands->GiveGold(1000); });
    panel->AddButton("+Gems", [panel] { panel->_commands->GivePremium(100); });
    panel->AddButton("+Exp", [panel] { panel->_commands->GiveExp(500); });
    panel->AddButton("Orders", [panel] { panel->_commands->ResetOrders(); });

    // Has to follow the last AddComponent, so that every tool is there to be injected, and precede
    // activation, so that the tools have their services when they first run.
    container.InjectGameObject(*root);
    root->SetActive(true);
    return panel;
}

void DevToolsPanel::AddButton(const std::string& caption, std::function<void()> action)
{
    // Buttons stack down from the column's top edge, 500 above its centre: the first sits at 500 -
    // 48 = 452, the second at 452 - 108 = 344, the ninth at -412. The count is read before the new
    // entry is added, so the order of calls is the order on screen.
    const float y = 500.0f - ButtonHeight / 2 - static_cast<float>(_buttons.size()) * (ButtonHeight + ButtonGap);
    GameObject* node = Engine::UiBuild::Placed(caption, _column->transform(), {0.5f, 0.5f}, {190, ButtonHeight}, {0, y});
    node->AddComponent<Engine::UiImage>()->SetColor(Color(0.15f, 0.17f, 0.22f, 0.85f));
    Engine::Label* label = Engine::UiBuild::Text("Label", node->transform(), caption, 34);
    label->SetRaycastTarget(false);
    Engine::UiBuild::Rect(label->gameObject())->Stretch();
    Entry entry;
    entry.Caption = caption;
    entry.Button = node->AddComponent<Engine::Button>();
    entry.Clicked = entry.Button->onClick().Add(std::move(action));
    _buttons.push_back(std::move(entry));
}

// Captions must match exactly and the first match wins, so a repeated caption would hide the later
// button from this search.
Engine::Button* DevToolsPanel::FindButton(const std::string& caption) const
{
    for (const Entry& entry : _buttons)
        if (entry.Caption == caption) return entry.Button.get();
    return nullptr;
}

void DevToolsPanel::Update()
{
    // Polled each frame, so the band also disappears when a sweep reaches its end by itself.
    if (_localizationBand && _localization) _localizationBand->SetActive(_localization->running());
}

void DevToolsPanel::ToggleRecordCamera()
{
    if (!_recordCamera) return;
    GameObject* camera = _recordCamera->gameObject();
    // Switches the whole object, camera and orbit together; the angle is a field and survives, so
    // the next run goes on from where this one stopped.
    camera->SetActive(!camera->activeSelf());
}

void DevToolsPanel::RunLocalizationSweep()
{
    if (!_localization) return;
    // Refilled before each run. Pressing the button during a sweep does not disturb it: the sweep
    // works on its own copies and RunTest refuses a second start.
    _localization->AddAllLanguagesToTest();
    _localization->RunTest(SweepRate);
}

} // namespace Core::DevTools
