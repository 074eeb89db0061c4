// The game's input read from the engine: a scripted timeline (the same path as the window's
// events) drives the gestures, the back button and the screenshot key.
#include "core/input/EngineKeyboard.h"
#include "core/input/EngineMouseSource.h"
#include "core/input/StandaloneInputSystem.h"
#include "core/input/InputManager.h"
#include "core/ui/BackButton.h"
#include "core/utils/ScreenshotTool.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FrameDriver.h"

#include <regex>

namespace {

using Core::UserInput::EKeyCode;
using Core::UserInput::EngineKeyboard;
using Core::UserInput::InputManager;

// The script holds timed input for the world, and stepping delivers what has come due. A test
// therefore has to step past its last scripted time, or the release is not seen.
class EngineInputTest : public Engine::Testing::FrameDriver {
protected:
    EngineInputTest() : script(Engine::InputScript::AddTo(world())) {}

    InputManager* MakeInputManager()
    {
        auto* go = Create("InputManager", nullptr, false);
        auto* input = go->AddComponent<InputManager>();
        go->SetActive(true);
        return input;
    }

    Engine::InputScript& script;
};

TEST_F(EngineInputTest, ADragOfTheWindowsFingerReachesTheInputManager)
{
    InputManager* input = MakeInputManager();
    script.Drag({100.0f, 100.0f}, {400.0f, 100.0f}, 0.1, 0.5);
    // Down and up may show in a single frame, so they are collected over the whole run; Drag is
    // the move of one frame and has to be summed.
    bool sawDown = false;
    bool sawUp = false;
    float dragged = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        sawDown = sawDown || input->IsTouchDown();
        sawUp = sawUp || input->IsTouchUp();
        dragged += input->Drag().x;
    }
    EXPECT_TRUE(sawDown);
    EXPECT_TRUE(sawUp);
    EXPECT_NEAR(dragged, 30.0f, 1.0f); // a tenth of the 300 pixels moved
    EXPECT_FALSE(input->IsTouching());
}

TEST_F(EngineInputTest, KeysAreReadOnTheFrameTheyGoDownAndUp)
{
    EngineKeyboard keyboard;
    script.Key(0.05, Engine::KeyCode::P, 0.1);
    // These count frames, not presses: the key is held for 0.1 s, yet going down and going up must
    // each be reported in exactly one frame. Escape is not scripted and must stay at 0.
    int downs = 0;
    int ups = 0;
    int escapes = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        downs += keyboard.GetKeyDown(EKeyCode::P) ? 1 : 0;
        ups += keyboard.GetKeyUp(EKeyCode::P) ? 1 : 0;
        escapes += keyboard.GetKeyUp(EKeyCode::Escape) ? 1 : 0;
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(escapes, 0);
}

TEST_F(EngineInputTest, TheBackKeyOfTheTimelineClicksTheTopBackButton)
{
    Engine::DiContainer container;
    EngineKeyboard keyboard;
    container.BindInstance<Core::UserInput::IKeyboard>(keyboard);
    auto* go = Create("Close", nullptr, false);
    go->AddComponent<Engine::RectTransform>();
    auto* button = go->AddComponent<Engine::Button>();
    // Injected while the object is still inactive, so the back button has its keyboard before it
    // is enabled.
    container.Inject(*go->AddComponent<UI::BackButton>());
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    go->SetActive(true);
    script.Key(0.1, Engine::KeyCode::Escape);
    // Runs well past the key at 0.1 s; a button that reacted in several frames would count more
    // than one click.
    StepSeconds(0.5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EngineInputTest, TheScreenshotKeyOfTheTimelineCapturesOnce)
{
    Engine::DiContainer container;
    EngineKeyboard keyboard;
    container.BindInstance<Core::UserInput::IKeyboard>(keyboard);
    auto* go = Create("ScreenshotTool", nullptr, false);
    container.Inject(*go->AddComponent<Utils::ScreenshotTool>());
    go->SetActive(true);
    script.Key(0.1, Engine::KeyCode::P, 0.2);
    StepSeconds(0.6);
    int captures = 0;
    static const std::regex name(R"(Capturing: QZV_\d{4}-\d{2}-\d{2}-\d{2}-\d{2}-\d{2})"); // local date and time
    // The prefix selects the capture lines and the full pattern then checks them, as in
    // "Capturing: QZV_2024-03-01-10-00-00". The key stays down for 0.2 s, but only one line may
    // appear.
    for (const auto& line : log().Lines(Engine::LogLevel::Info))
        if (line.rfind("Capturing: QZV_", 0) == 0) {
            ++captures;
            EXPECT_TRUE(std::regex_match(line, name)) << line;
        }
    EXPECT_EQ(captures, 1);
}

// The desktop system over the engine's mouse: the left button touches, the right one pans.
TEST_F(EngineInputTest, TheMouseSystemReadsTheEnginesMouse)
{
    Core::UserInput::EngineMouseSource mouse;
    Core::UserInput::StandaloneInputSystem system(mouse);
    // The first move comes before the right button goes down, so it does not pan. With the button
    // held the cursor goes from (100, 100) to (130, 90), which gives the pan of (30, -10),
    // unscaled.
    script.MouseMove(0.0, {100.0f, 100.0f}).MouseButton(0.05, 1, true).MouseMove(0.1, {130.0f, 90.0f}).MouseButton(0.2, 1, false);
    script.MouseButton(0.3, 0, true).Wheel(0.35, {0.0f, 2.0f}).MouseButton(0.4, 0, false);
    Engine::Vector2 panned;
    bool touched = false;
    bool down = false;
    bool up = false;
    float wheel = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // The system is ticked by hand here, after the step that brings the mouse up to date.
        system.Tick();
        panned += system.Pan();
        touched = touched || system.IsTouching();
        down = down || system.IsTouchDown();
        up = up || system.IsTouchUp();
        wheel += system.Zoom();
    }
    EXPECT_EQ(panned, Engine::Vector2(30.0f, -10.0f));
    EXPECT_TRUE(touched);
    EXPECT_TRUE(down);
    EXPECT_TRUE(up);
    EXPECT_FLOAT_EQ(wheel, 2.0f);
    EXPECT_EQ(system.ScreenPosition(), Engine::Vector2(130.0f, 90.0f));
    // A name the mouse source has no axis for reads as 0.
    EXPECT_FLOAT_EQ(mouse.GetAxis("Joystick"), 0.0f);
}

} // namespace
