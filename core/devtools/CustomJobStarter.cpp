/*
 * Builds a full-screen panel in code, hides it, and shows it again on a key press. Awake makes the
 * panel and its two buttons, Update polls the key, and both buttons lead to Close. The keyboard
 * comes from Inject or SetKeyboard; without one the key does nothing.
 */
#include "core/devtools/CustomJobStarter.h"

#include "engine/core/Color.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"

namespace Core::DevTools {
namespace {

Engine::Button* PanelButton(Engine::GameObject* panel, const std::string& text, Engine::Vector2 position)
{
    Engine::GameObject* node = Engine::UiBuild::Placed(text, panel->transform(), {0.5f, 0.5f}, {420, 130}, position);
    node->AddComponent<Engine::UiImage>()->SetColor(Engine::Color(0.85f, 0.85f, 0.85f, 1.0f));
    Engine::Label* label = Engine::UiBuild::Text("Label", node->transform(), text, 52);
    label->SetColor(Engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    // The label lies over the whole button, so it must leave the pointer to the image beneath.
    label->SetRaycastTarget(false);
    Engine::UiBuild::Rect(label->gameObject())->Stretch();
    return node->AddComponent<Engine::Button>();
}

} // namespace

void CustomJobStarter::Inject(Engine::DiContainer& container) { _keyboard = container.TryResolve<UserInput::IKeyboard>(); }

void CustomJobStarter::Awake()
{
    Engine::GameObject* root = Engine::UiBuild::CanvasRoot("CustomJobStarter", transform(), SortingOrder, true);
    Engine::GameObject* panel = Engine::UiBuild::Placed("Panel", root->transform(), {0.5f, 0.5f}, {0, 0});
    Engine::UiBuild::Rect(panel)->Stretch();
    panel->AddComponent<Engine::UiImage>()->SetColor(Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    _close = PanelButton(panel, "CLOSE", {0, 120});
    _play = PanelButton(panel, "Play", {0, -80});
    // Kept in a scoped member, because the callback captures this and must not outlive the
    // component.
    _closeClicked = _close->onClick().Add([this] { Close(); });
    _playClicked = _play->onClick().Add([this] { Close(); });
    panel->SetActive(false);
    _panel = panel;
}

void CustomJobStarter::Update()
{
    // The key only opens: pressing it while the panel is shown changes nothing.
    if (_keyboard && _panel && _keyboard->GetKeyDown(OpenKey)) _panel->SetActive(true);
}

void CustomJobStarter::Close()
{
    if (_panel) _panel->SetActive(false);
}

} // namespace Core::DevTools
