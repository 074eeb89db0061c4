/*
 * Starts, restarts and shuts down the whole game composition in a world stepped by hand. One path
 * starts the project context and loads the main scene directly; the other calls Boot and steps
 * until the main container exists, passing through the boot scene and the consent. Results are
 * read from the containers, the log and the save file. The consent manager and the device settings
 * are static, so the fixtures reset them for the next test.
 */
#include "core/installers/GameComposition.h"
#include "core/signals/AppStateSignals.h"
#include "core/states/AppStatesManager.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/states/InitAppState.h"
#include "engine/core/World.h"
#include "engine/core/Scene.h"
#include "engine/io/Device.h"
#include "core/ui/UIManager.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/render/Camera.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/FrameDriver.h"

#include <filesystem>
#include <functional>
#include <optional>

using namespace Core;
using Engine::Testing::FrameDriver;

namespace {

class GameCompositionTest : public FrameDriver {
protected:
    GameCompositionTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~GameCompositionTest() override
    {
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    Installers::GameComposition game{world()};
};

TEST_F(GameCompositionTest, BootsThroughBothContainersIntoTheInitialState)
{
    game.StartProjectContext();
    // The bus exists before the main scene does, so the subscription is in place for the very
    // first state change.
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
    // The initial state is entered first; without a garage to load it routes in that frame.
    EXPECT_TRUE(log().Contains("[AppStatesManager] InitAppState -> ENTER()"));
    EXPECT_TRUE(log().Contains("[AppStatesManager] [NULL] -> InitAppState"));
    EXPECT_EQ(changed, 1);
}

TEST_F(GameCompositionTest, BootGoesThroughTheBootSceneAndTheConsentIntoTheMainScene)
{
    game.Boot();
    ASSERT_NE(game.bootScene(), nullptr);
    EXPECT_EQ(game.mainScene(), nullptr) << "the main scene waits for the boot";
    // The main container serves as the sign that the boot is over; the limit makes a boot that
    // hangs fail here.
    ASSERT_TRUE(RunUntil([&] { return game.mainContainer() != nullptr; }, 60));
    EXPECT_EQ(game.bootScene(), nullptr) << "the main scene replaced the boot scene";
    EXPECT_EQ(world().FindScene("Boot"), nullptr);
    Step();
    auto* states = game.mainContainer()->Resolve<States::AppStatesManager>();
    EXPECT_NE(states->CurrentState(), nullptr);
    EXPECT_TRUE(log().Contains("[AppStatesManager] InitAppState -> ENTER()"));

    // The order the log tells: boot, consent, main scene.
    const auto lines = log().Lines(Engine::LogLevel::Info);
    // Gives the index of the first line that begins with the prefix, or -1. As loading must be at
    // least 0 and each following index larger, a missing line fails the order checks as well.
    auto at = [&](const std::string& prefix) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    };
    const int loading = at("Loading main scene...");
    const int consent = at("[USERCENTRICS_VQJ] notify ConsentsChanged");
    const int loaded = at("Main scene loaded, duration: ");
    ASSERT_GE(loading, 0);
    EXPECT_LT(loading, consent);
    EXPECT_LT(consent, loaded);
    EXPECT_NE(Services::Consent::VQJ_Usercentrics_Manager::Instance(), nullptr) << "the wrapper survives the scene switch";
}

TEST_F(GameCompositionTest, OfflineBootSkipsTheConsentWait)
{
    Engine::Device::SetInternetReachability(Engine::InternetReachability::NotReachable);
    Platform::Consent::LocalConsentScript silent;
    // A boot that waited for this answer would run into the limit below, so reaching the main
    // scene shows that the wait was skipped.
    silent.NeverAnswers = true;
    game.SetConsentScript(silent);
    game.Boot();
    EXPECT_TRUE(RunUntil([&] { return game.mainContainer() != nullptr; }, 10));
}

// One boot of the game in a fresh world over the same data folder; returns the level saved.
int BootAndReadLevel(bool modify)
{
    Engine::World world;
    world.CreateScene("Test").Start();
    Installers::GameComposition game(world);
    game.Boot();
    world.RunUntil([&] { return game.mainContainer() != nullptr; }, 120);
    // The state manager starts in the first frame after the load, so a few frames pass before the
    // save is read.
    world.StepFrames(3);
    auto* persistent = game.projectContainer().Resolve<Persistent::IPersistentManager>();
    auto save = persistent->GetInstance<Persistent::GameState>();
    if (!save)
        return -1;
    // Read before the change: the boot that writes 7 still returns 1, and the next boot sees 7
    // only if ForceSave has written it to the data folder.
    const int level = save->LevelSaveData.Level;
    if (modify) {
        save->LevelSaveData.Level = 7;
        persistent->ForceSave<Persistent::GameState>();
    }
    return level;
}

TEST_F(GameCompositionTest, FirstBootMakesTheInitialSaveAndTheNextReadsItBack)
{
    EXPECT_EQ(BootAndReadLevel(false), 1) << "the initial save starts at level 1";
    EXPECT_TRUE(std::filesystem::exists(dataPath() + "/clutch.vq"));
    EXPECT_EQ(BootAndReadLevel(true), 1);
    EXPECT_EQ(BootAndReadLevel(false), 7) << "a later boot reads the save back";
}

TEST_F(GameCompositionTest, LoadingOverlayCoversStartUpUntilTheInitialStateEndsIt)
{
    game.Boot();
    ASSERT_TRUE(RunUntil([&] { return game.mainContainer() != nullptr; }, 60));
    auto* loading = game.projectContainer().Resolve<UI::LoadingScreen>();
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(game.mainContainer()->TryResolve<UI::UIManager>(), nullptr);
    Step();
    // The initial state's task has ended; the boot's own ends 3 s after the activation.
    EXPECT_TRUE(loading->IsVisible());
    EXPECT_FALSE(loading->IsFadingOut());
    // Still inside the 3 s of the boot's task, so the overlay must stay even though the state's
    // task is done. Once it starts to fade it is gone within 0.3 s.
    StepSeconds(2.5);
    EXPECT_TRUE(loading->IsVisible()) << "the boot's task holds the overlay";
    ASSERT_TRUE(RunUntil([&] { return loading->IsFadingOut(); }, 60));
    StepSeconds(0.3);
    EXPECT_FALSE(loading->IsVisible());
}

} // namespace

namespace {

// Reports its own destruction through a callback, so a test can tell that the objects of a scene
// are gone.
class DestroyProbe : public Engine::Component {
public:
    std::function<void()> destroyed;
    void OnDestroy() override
    {
        if (destroyed) destroyed();
    }
};

class GameShutdownTest : public FrameDriver {
protected:
    ~GameShutdownTest() override
    {
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }
    // Optional so that a test can destroy the game while the world it ran in lives on.
    std::optional<Installers::GameComposition> game{std::in_place, world()};
};

TEST_F(GameShutdownTest, TheScenesAreDestroyedBeforeTheContainersTheyWereInjectedFrom)
{
    game->Boot();
    ASSERT_TRUE(RunUntil([&] { return game->mainContainer() != nullptr; }, 60));
    Engine::Scene* main = game->mainScene();
    ASSERT_NE(main, nullptr);
    ASSERT_FALSE(main->GetRootGameObjects().empty());
    bool destroyed = false;
    main->GetRootGameObjects().front()->AddComponent<DestroyProbe>()->destroyed = [&] { destroyed = true; };

    // The world still exists here, so it is the game's own shutdown that must remove the main
    // scene and set the flag before reset() returns.
    game.reset();
    EXPECT_TRUE(destroyed) << "the main scene outlived its container";
    EXPECT_EQ(world().FindScene("Main"), nullptr);
}

} // namespace
