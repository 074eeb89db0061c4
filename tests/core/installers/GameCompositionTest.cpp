#include "core/installers/GameComposition.h"
#include "core/signals/AppStateSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/states/InitAppState.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/FrameDriver.h"

using namespace Core;
using Engine::Testing::FrameDriver;

namespace {

class GameCompositionTest : public FrameDriver {
protected:
    Installers::GameComposition game{world()};
};

TEST_F(GameCompositionTest, BootsThroughBothContainersIntoTheInitialState)
{
    game.StartProjectContext();
    auto* bus = game.projectContainer().Resolve<Engine::SignalBus>();
    int changed = 0;
    bus->Subscribe<Signals::AppStateChangedSignal>([&] { ++changed; });

    game.LoadMainScene();
    Engine::DiContainer* main = game.mainContainer();
    ASSERT_NE(main, nullptr);
    // The scene's container resolves through the app-wide one: one bus for both.
    EXPECT_EQ(main->Resolve<Engine::SignalBus>(), bus);
    EXPECT_NE(main->TryResolve<Engine::Camera>(), nullptr);

    auto* states = main->Resolve<States::AppStatesManager>();
    EXPECT_EQ(states->CurrentState(), nullptr) << "the manager starts in the first frame";
    Step();
    ASSERT_NE(states->CurrentState(), nullptr);
    EXPECT_NE(dynamic_cast<States::InitAppState*>(states->CurrentState()), nullptr);
    EXPECT_TRUE(log().Contains("[AppStatesManager] [NULL] -> InitAppState"));
    EXPECT_EQ(changed, 1);
}

} // namespace
