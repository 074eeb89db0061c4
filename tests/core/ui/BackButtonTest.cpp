/*
 * Drives the hardware back key through a scripted keyboard and checks which on-screen back button
 * it clicks, or whether the quit panel appears instead. Enabling a screen puts its BackButton on
 * top of a stack shared by all worlds, and one release reaches only the top entry.
 * BackButtonExitApp opens the quit panel when a press finds no back button left. The fixture wires
 * these through the container, MakeScreen adds screens to it and PressBack plays one release.
 */
#include "core/input/IKeyboard.h"
#include "core/ui/BackButton.h"
#include "core/ui/BackButtonExitApp.h"
#include "core/ui/UIManager.h"
#include "core/ui/panels/ConfirmAppExitPanel.h"
#include "engine/core/Transform.h"
#include "engine/di/BindingBuilder.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/ui/UiTestSupport.h"

using namespace UiTests;

namespace {

// A screen with its own back button that closes the screen and may open another.
struct Screen {
    Engine::GameObject* Root = nullptr;
    Engine::Button* Button = nullptr;
    int Clicks = 0;
};

class BackButtonTest : public UiWorld {
protected:
    BackButtonTest()
    {
        container.BindInstance<Core::UserInput::IKeyboard>(key);
        // Built inactive so that the panel, the manager and its injected members are in place
        // before anything is enabled.
        ui = Create("UI", nullptr, false);
        auto* exitPanel = Create("ConfirmAppExitPanel", ui->transform());
        exitPanel->AddComponent<UI::ConfirmAppExitPanel>();
        manager = ui->AddComponent<UI::UIManager>();
        container.Inject(*manager);
        // The manager has to be bound before BackButtonExitApp is injected below.
        container.BindInstance(*manager);
        ui->SetActive(true);
        auto* exit = Create("BackButtonExitApp", nullptr, false);
        container.Inject(*exit->AddComponent<UI::BackButtonExitApp>());
        exit->SetActive(true);
    }

    Screen& MakeScreen(const std::string& name)
    {
        // Held by pointer so that the Screen keeps its address when the vector grows; the click
        // handler and the returned reference both rely on that.
        auto screen = std::make_unique<Screen>();
        screen->Root = Create(name, nullptr, false);
        auto* buttonObject = Create(name + "Back", screen->Root->transform());
        buttonObject->AddComponent<Engine::RectTransform>();
        screen->Button = buttonObject->AddComponent<Engine::Button>();
        // The object is inactive here, so the back button is injected before its screen is first
        // enabled and does not count as visible until then.
        container.Inject(*buttonObject->AddComponent<UI::BackButton>());
        Screen* raw = screen.get();
        screen->Button->onClick().Add([raw] {
            ++raw->Clicks;
            raw->Root->SetActive(false);
        });
        screens.push_back(std::move(screen));
        return *raw;
    }

    void PressBack()
    {
        // The release is dated to the next frame, the one Step is about to run, so each call is
        // seen as one release.
        key.releasedFrame = Engine::Time::frameCount() + 1;
        Step();
    }

    bool ExitShown() { return manager->Get<UI::ConfirmAppExitPanel>(false)->gameObject()->activeSelf(); }

    ScriptedBackKey key;
    Engine::GameObject* ui = nullptr;
    UI::UIManager* manager = nullptr;
    std::vector<std::unique_ptr<Screen>> screens;
};

TEST_F(BackButtonTest, BackClosesTheScreenOpenedLastThenTheOneBelow)
{
    Screen& first = MakeScreen("First");
    Screen& second = MakeScreen("Second");
    first.Root->SetActive(true);
    second.Root->SetActive(true);
    // Second was enabled last, so it is on top and takes this press alone.
    PressBack();
    EXPECT_EQ(second.Clicks, 1);
    EXPECT_EQ(first.Clicks, 0);
    PressBack();
    EXPECT_EQ(first.Clicks, 1);
    EXPECT_FALSE(ExitShown());
    // Both screens are closed by now, so this third press is the first one free to open the quit
    // panel.
    PressBack();
    EXPECT_TRUE(ExitShown());
}

TEST_F(BackButtonTest, ClosingTheLastScreenDoesNotAlsoAskToQuit)
{
    Screen& only = MakeScreen("Only");
    only.Root->SetActive(true);
    // The click disables the only back button within the same frame. The exit check must not then
    // find the stack empty and use the same release again.
    PressBack();
    EXPECT_EQ(only.Clicks, 1);
    EXPECT_FALSE(ExitShown());
}

TEST_F(BackButtonTest, OneReleaseClicksOneButtonEvenWhenTheClickOpensAnother)
{
    Screen& parent = MakeScreen("Parent");
    Screen& nested = MakeScreen("Nested");
    parent.Root->SetActive(true);
    // The parent's back opens a nested confirmation whose back button lands on top.
    parent.Button->onClick().Add([&] { nested.Root->SetActive(true); });
    // Nested lands on top during this click, yet the release is already spent, so it has to wait
    // for the next press.
    PressBack();
    EXPECT_EQ(parent.Clicks, 1);
    EXPECT_EQ(nested.Clicks, 0);
    PressBack();
    EXPECT_EQ(nested.Clicks, 1);
}

TEST_F(BackButtonTest, NonInteractableTopButtonSwallowsThePress)
{
    Screen& below = MakeScreen("Below");
    Screen& top = MakeScreen("Top");
    below.Root->SetActive(true);
    top.Root->SetActive(true);
    // A disabled button keeps its place on top: the press stops there and reaches neither the
    // screen below nor the quit panel.
    top.Button->SetInteractable(false);
    PressBack();
    EXPECT_EQ(top.Clicks + below.Clicks, 0);
    EXPECT_FALSE(ExitShown());
}

// Uses a world of its own instead of the fixture, because that world has to be destroyed in the
// middle of the test.
TEST(BackButtonTeardownTest, ButtonsOfATornDownWorldLeaveTheSharedStack)
{
    {
        Engine::World other;
        Engine::Scene& otherScene = other.CreateScene("Other");
        other.SetActiveScene(&otherScene);
        otherScene.Start();
        auto* go = Engine::GameObject::Create("Back");
        go->AddComponent<Engine::RectTransform>();
        go->AddComponent<Engine::Button>();
        go->AddComponent<UI::BackButton>();
        // Shows that the button did enter the stack; without this the check after the teardown
        // could pass for nothing.
        ASSERT_TRUE(UI::BackButton::AnyButtonVisible());
    } // the world goes without disabling its objects
    EXPECT_FALSE(UI::BackButton::AnyButtonVisible());
}

} // namespace
