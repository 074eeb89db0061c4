// The UI the composition root makes: the keys read from the engine, the reward fly-ins by id,
// the UI particle layers, and the resources bar as a static panel of the UI manager.
#include "core/input/IKeyboard.h"
#include "core/installers/GameComposition.h"
#include "core/ui/UIManager.h"
#include "core/ui/particles/ParticlesOverUI.h"
#include "core/ui/particles/ParticlesUI2d.h"
#include "core/ui/resources/ResourcesPanel.h"
#include "core/ui/rewards/RewardAnimationFlyingParticles.h"
#include "engine/input/InputScript.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"

namespace {

class UiBindingsTest : public Engine::Testing::FrameDriver {
protected:
    UiBindingsTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~UiBindingsTest() override { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }

    Core::Installers::GameComposition game{world()};
};

TEST_F(UiBindingsTest, TheMainSceneBindsTheUiPieces)
{
    game.StartProjectContext();
    game.LoadMainScene();
    Engine::DiContainer& main = *game.mainContainer();
    EXPECT_NE(main.TryResolve<Core::UserInput::IKeyboard>(), nullptr);
    for (const char* id : {"gold", "premium", "exp", "likes"})
        EXPECT_NE(main.TryResolve<UI::RewardAnimationFlyingParticles>(id), nullptr) << id;
    EXPECT_NE(main.TryResolve<UI::RewardAnimationFlyingParticles>("gold"), main.TryResolve<UI::RewardAnimationFlyingParticles>("premium"));
    EXPECT_NE(main.TryResolve<UI::ParticlesUI2d>(), nullptr);
    EXPECT_NE(main.TryResolve<UI::ParticlesOverUI>(), nullptr);

    auto* ui = main.Resolve<UI::UIManager>();
    auto* bar = ui->Get<UI::ResourcesPanel>(false);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "no screen shows the bar at start";
    Step(30); // the initial state makes the save the counters read
    ui->Show<UI::ResourcesPanel>();
    EXPECT_EQ(bar->Mode(), UI::EResourcesPanelMode::Compact); // popularity starts locked
}

TEST_F(UiBindingsTest, TheBackKeyOfTheTimelineAsksToQuitInTheGame)
{
    game.StartProjectContext();
    game.LoadMainScene();
    Step();
    Engine::InputScript::AddTo(world()).Key(world().time().unscaledTime + 0.05, Engine::KeyCode::Escape);
    StepSeconds(0.3);
    auto* exit = game.mainContainer()->Resolve<UI::UIManager>()->Get("UI::ConfirmAppExitPanel", false);
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->gameObject()->activeSelf());
}

} // namespace
