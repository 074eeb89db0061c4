/*
 * Runs the developer tools in a stepped world and checks what each leaves behind: a log file,
 * label text, a camera position, a panel's state or replaced materials. Keyboard tools get a
 * scripted keyboard, and the save viewer gets an in-memory save, so neither real input nor stored
 * data is needed. Tools that act on start-up are built on an inactive object, configured, and then
 * switched on. Text overrides are shared beyond one test, so the localization test removes its own
 * at the end.
 */
#include "core/devtools/AssignMaterialsToChildren.h"
#include "core/devtools/CustomJobStarter.h"
#include "core/devtools/DevRecordCamera.h"
#include "core/devtools/DisplaySaveData.h"
#include "core/devtools/PerformanceOverlay.h"
#include "core/devtools/ProfilerSavingController.h"
#include "core/devtools/TestLocalizationTexts.h"
#include "core/localization/LocalizationSystem.h"
#include "engine/assets/TextResources.h"
#include "engine/debug/Profiler.h"
#include "engine/io/File.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuild.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MemoryPersistentManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace Core::DevTools;
using Core::UserInput::EKeyCode;

// A key stays down on every frame until the test changes the set, unlike a real key press, which
// is reported for one frame.
struct ScriptedKeyboard : Core::UserInput::IKeyboard {
    std::set<EKeyCode> Down;
    bool GetKeyDown(EKeyCode key) const override { return Down.contains(key); }
    bool GetKeyUp(EKeyCode) const override { return false; }
};

class DevToolsTest : public Engine::Testing::FrameDriver {};

TEST_F(DevToolsTest, ProfilerCaptureTogglesAndStopsWritingWhenOff)
{
    auto* controller = Create("Profiler")->AddComponent<ProfilerSavingController>();
    EXPECT_FALSE(controller->IsEnabled());
    EXPECT_TRUE(controller->Toggle());
    Step(3);
    const Engine::Profiler& profiler = Engine::Profiler::Of(world());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(profiler.logFile().rfind(dataPath() + "/QZV_DEBUGDATA_", 0), 0u) << profiler.logFile();
    const int written = profiler.framesWritten();
    EXPECT_GE(written, 3);
    EXPECT_FALSE(controller->Toggle());
    Step(3);
    EXPECT_EQ(profiler.framesWritten(), written) << "off, nothing more is written";
    const auto text = Engine::File::ReadAllText(profiler.logFile());
    ASSERT_TRUE(text);
    // Each captured frame is one line, so the line breaks in the file must equal the frame count.
    EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), written);
    // Every part after the year is padded to two digits, as in 3 to 03, which keeps file names in
    // time order when sorted.
    EXPECT_EQ(ProfilerSavingController::CaptureFileFor("/data", 2026, 3, 7, 9, 5, 1),
              "/data/QZV_DEBUGDATA_2026-03-07-09-05-01.log");
}

TEST_F(DevToolsTest, LocalizationSweepShowsEveryTextOfEveryLanguageAtItsRate)
{
    // Two keys in two languages give four texts. The reset makes the localization system read this
    // table in place of one it loaded before.
    Engine::TextResources::Override("Localization", "Key,English,German\nhello,Hello,Hallo\nbye,Bye,Tschuess\n");
    Localization::LocalizationSystem::Reset();
    auto* label = Engine::UiBuild::Text("Label", Create("Canvas")->transform(), "", 20);
    auto* sweep = Create("Sweep")->AddComponent<TestLocalizationTexts>();
    sweep->SetLabel(label);
    sweep->AddAllLanguagesToTest();
    EXPECT_EQ(sweep->LanguagesToTest, (std::vector<std::string>{"English", "German"}));

    std::vector<std::string> shown;
    sweep->RunTest(10.0f);
    // The second call is refused with an error and the first run goes on undisturbed.
    sweep->RunTest(10.0f);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Test already running"));
    // At 10 texts a second each stays for 0.1 s, so sampling every 0.05 s misses none. The limit
    // of 40 rounds, or 2 s, stops the test from hanging if the sweep never ends.
    for (int i = 0; i < 40 && sweep->running(); ++i) {
        // Repeated samples of the same text are recorded once.
        if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
        StepSeconds(0.05);
    }
    EXPECT_FALSE(sweep->running());
    EXPECT_EQ(shown, (std::vector<std::string>{"Hello", "Bye", "Hallo", "Tschuess"}));
    EXPECT_TRUE(log().Contains("Localization test for language: German"));
    // The override goes first and the reset second, so that later tests load the normal texts.
    Engine::TextResources::ClearOverrides();
    Localization::LocalizationSystem::Reset();
}

TEST_F(DevToolsTest, RecordCameraOrbitsItsTargetOnlyWhenItHasOne)
{
    auto* camera = Create("Camera")->AddComponent<DevRecordCamera>();
    camera->transform()->SetPosition({1, 2, 3});
    Step();
    EXPECT_EQ(camera->transform()->position(), Engine::Vector3(1, 2, 3)) << "no target, nothing moves";

    camera->Target = Create("Target")->transform();
    camera->Distance = 4.0f;
    camera->Angle = 90.0f;
    Step();
    // The target is at the origin, so a distance of 4 at 90 degrees puts the camera at x = 4.
    EXPECT_NEAR(camera->transform()->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(camera->Angle, 90.0f, 1e-6f) << "auto-rotate off holds the angle";

    camera->AutoRotate = true;
    camera->Angle = 350.0f;
    StepSeconds(1.0);
    EXPECT_GE(camera->Angle, 0.0f);
    EXPECT_LT(camera->Angle, 360.0f);
    // One second of turning adds about 60 degrees: 350 + 60 = 410, which wraps to 50. The
    // tolerance of 2 allows for whole frames.
    EXPECT_NEAR(camera->Angle, 50.0f, 2.0f) << "wrapped back into 0..360";

    camera->AutoRotate = false;
    camera->SlopeAngle = 90.0f;
    Step();
    EXPECT_NEAR(camera->transform()->position().y, 4.0f, 1e-3f) << "a 90 degree slope looks straight down";
}

TEST_F(DevToolsTest, SaveViewerShowsTheSaveInMemoryOnItsKey)
{
    Engine::Testing::MemoryPersistentManager persistent;
    ScriptedKeyboard keyboard;
    auto* root = Create("Sheet");
    auto* label = Engine::UiBuild::Text("Text", root->transform(), "", 12);
    auto* viewer = Create("Viewer")->AddComponent<DisplaySaveData>();
    viewer->Construct(persistent, keyboard);
    viewer->SetView(root, label);
    Step();
    EXPECT_FALSE(root->activeSelf()) << "hidden when started";

    // The change exists only in memory, so finding it in the text shows that the viewer reads the
    // live state and not a written save.
    persistent.State->Wallet.Gold = 4321; // changed, not written
    keyboard.Down = {EKeyCode::O};
    Step();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_NE(label->text().find("4321"), std::string::npos);
    EXPECT_NE(label->text().find("\n    "), std::string::npos) << "indented";
    // The key is still in the scripted set, so this frame counts as a second press.
    Step();
    EXPECT_FALSE(root->activeSelf()) << "the key flips it back";
}

TEST_F(DevToolsTest, CustomJobPanelOpensOnItsKeyAndEitherButtonClosesIt)
{
    ScriptedKeyboard keyboard;
    // Inactive until the keyboard is set, so the starter has it when it starts up.
    auto* object = Create("Starter", nullptr, false);
    auto* starter = object->AddComponent<CustomJobStarter>();
    starter->SetKeyboard(&keyboard);
    object->SetActive(true);
    Step();
    EXPECT_FALSE(starter->IsOpen());
    for (Engine::Button* button : {starter->closeButton(), starter->playButton()}) {
        keyboard.Down = {EKeyCode::F1};
        Step();
        // Releases the key so that a later frame does not flip the panel again.
        keyboard.Down.clear();
        EXPECT_TRUE(starter->IsOpen());
        button->Press();
        EXPECT_FALSE(starter->IsOpen());
    }
}

TEST_F(DevToolsTest, MaterialsAreCopiedIntoEverySlotBelowTheObject)
{
    auto* root = Create("Model", nullptr, false);
    auto* child = Create("Wheel", root->transform());
    auto* first = root->AddComponent<Engine::MeshRenderer>();
    // Two slots here and one on the child make the three materials reported in the log.
    first->SetSharedMaterials({std::make_shared<Engine::Material>("Lit"), std::make_shared<Engine::Material>("Lit")});
    auto* second = child->AddComponent<Engine::MeshRenderer>();
    second->SetSharedMaterials({std::make_shared<Engine::Material>("Lit")});
    auto material = std::make_shared<Engine::Material>("Lit");
    root->AddComponent<AssignMaterialsToChildren>()->SetMaterial(material);
    // Switching the object on triggers the assignment, so the renderers and the material must be
    // in place before this.
    root->SetActive(true);
    for (auto* renderer : {first, second})
        for (const auto& slot : renderer->sharedMaterials()) {
            EXPECT_NE(slot, material) << "a copy, not the shared one";
            EXPECT_NE(slot, nullptr);
        }
    // Even two slots of one renderer get separate copies, so changing one leaves the other as it
    // was.
    EXPECT_NE(first->sharedMaterials()[0], first->sharedMaterials()[1]);
    EXPECT_TRUE(std::ranges::any_of(log().Entries(), [](const Engine::LogEntry& e) { return e.text.starts_with("Materials(3) assigned in "); }));
}

TEST_F(DevToolsTest, PerformanceOverlayMeasuresOnlyWhileShown)
{
    auto* overlay = PerformanceOverlay::Build(nullptr);
    StepSeconds(1.0);
    // A second passes while the overlay is hidden, yet the placeholder stays.
    EXPECT_EQ(overlay->text(), "-- FPS");
    overlay->Toggle();
    StepSeconds(1.0);
    // 1000 ms / 60 frames = 16.67 ms, shown as 16.7.
    EXPECT_EQ(overlay->text(), "60 FPS  16.7 ms");
    // With no frames or time measured there is no rate to divide out, so the placeholder is
    // returned.
    EXPECT_EQ(PerformanceOverlay::Text(0, 0.0f), "-- FPS");
}

} // namespace
