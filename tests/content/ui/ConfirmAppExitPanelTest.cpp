// The exit question as the game builds it: opened by the back key, closed by it again, and its
// confirm button ends the game.
#include "content/ui/ConfirmAppExitPanelTemplate.h"
#include "core/ui/BackButtonExitApp.h"
#include "core/ui/UIManager.h"
#include "core/ui/panels/ConfirmAppExitPanel.h"
#include "engine/core/World.h"
#include "engine/di/BindingBuilder.h"
#include "engine/ui/Button.h"
#include "tests/core/ui/UiTestSupport.h"

namespace {

// Runs the exit question through a real UIManager and BackButtonExitApp, with a scripted back key
// as the keyboard. The constructor binds the key, then sets up the manager, then the exit
// component, which is injected last. The tests press back one frame at a time and look at the
// panel through the manager.
class ConfirmAppExitPanelTest : public UiTests::UiWorld {
protected:
    ConfirmAppExitPanelTest()
    {
        container.BindInstance<Core::UserInput::IKeyboard>(key);
        // Created inactive, so the manager has its panel list and its injections before it is
        // switched on.
        auto* ui = Create("UI", nullptr, false);
        manager = ui->AddComponent<UI::UIManager>();
        manager->SetPanelsToRegister({{Content::ConfirmAppExitPanelTemplate(), "UI::ConfirmAppExitPanel"}});
        container.Inject(*manager);
        container.BindInstance(*manager);
        ui->SetActive(true);
        auto* exit = Create("BackButtonExitApp", nullptr, false);
        container.Inject(*exit->AddComponent<UI::BackButtonExitApp>());
        exit->SetActive(true);
    }

    void PressBack()
    {
        // Step moves on to the next frame, so the release is set for that frame and not for the
        // current one.
        key.releasedFrame = Engine::Time::frameCount() + 1;
        Step();
    }

    UI::ConfirmAppExitPanel* Panel() { return manager->Get<UI::ConfirmAppExitPanel>(false); }
    bool Shown() { return Panel() && Panel()->gameObject()->activeSelf(); }

    // Needs the panel to exist, so press back first; unlike Shown, it does not check for null.
    Engine::Button* ButtonNamed(const std::string& name)
    {
        for (auto* button : Panel()->GetComponentsInChildren<Engine::Button>(false))
            if (button->name() == name)
                return button;
        return nullptr;
    }

    UiTests::ScriptedBackKey key;
    UI::UIManager* manager = nullptr;
};

TEST_F(ConfirmAppExitPanelTest, BackOpensTheQuestionAndTheNextBackClosesIt)
{
    // The second round shows that closing leaves the key and panel able to open again.
    for (int round = 0; round < 2; ++round) {
        PressBack();
        EXPECT_TRUE(Shown()) << round;
        PressBack();
        EXPECT_FALSE(Shown()) << round; // closed, and not opened again by the same release
    }
    EXPECT_FALSE(world().quitRequested());
}

TEST_F(ConfirmAppExitPanelTest, ConfirmLogsAndEndsTheGame)
{
    PressBack();
    Engine::Button* quit = ButtonNamed("ConfirmButton");
    ASSERT_NE(quit, nullptr);
    quit->Press();
    EXPECT_TRUE(log().Contains("Quit requested"));
    // The button only raises a request on the world, so the test can go on and read it.
    EXPECT_TRUE(world().quitRequested());
}

} // namespace
