// Screens subscribe their own methods to the buttons they were given. The button need not sit
// under the screen, so a destroyed screen must drop out of its button's listeners by itself.
#include "core/ui/panels/ConfirmAppExitPanel.h"
#include "core/ui/resources/ResourcesBarCurrency.h"
#include "core/ui/rewards/ARewardPayoutPopup.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "tests/support/FrameDriver.h"

#include <functional>
#include <vector>

namespace {

class ButtonListenersTest : public Engine::Testing::FrameDriver {};

TEST_F(ButtonListenersTest, DestroyedScreenIsNotCalledByTheButtonsItListenedTo)
{
    struct Case {
        const char* screen;
        // Adds the screen to `owner` (inactive), wired to the buttons.
        std::function<void(Engine::GameObject* owner, const std::vector<Engine::Button*>& buttons)> build;
        int buttons;
    };
    const Case cases[] = {
        {"ConfirmAppExitPanel",
         [](Engine::GameObject* owner, const std::vector<Engine::Button*>& b) {
             owner->AddComponent<UI::ConfirmAppExitPanel>()->SetButtons(b[0], b[1]);
         },
         2},
        {"ARewardPayoutPopup",
         [](Engine::GameObject* owner, const std::vector<Engine::Button*>& b) {
             owner->AddComponent<UI::ARewardPayoutPopup>()->SetAcceptButton(b[0]);
         },
         1},
        {"ResourcesBarCurrency",
         [](Engine::GameObject* owner, const std::vector<Engine::Button*>& b) {
             owner->AddComponent<UI::ResourcesBarCurrency>()->SetButton(b[0]);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        std::vector<Engine::Button*> buttons;
        for (int i = 0; i < c.buttons; ++i)
            buttons.push_back(Create("Button")->AddComponent<Engine::Button>());
        Engine::GameObject* owner = Create(c.screen, nullptr, false);
        c.build(owner, buttons);
        owner->SetActive(true);
        for (Engine::Button* button : buttons)
            EXPECT_EQ(button->onClick().Count(), 1);

        Engine::DestroyImmediate(owner);
        for (Engine::Button* button : buttons) {
            button->Press();
            EXPECT_TRUE(button->onClick().Empty());
        }
        EXPECT_FALSE(world().quitRequested());
    }
}

} // namespace
