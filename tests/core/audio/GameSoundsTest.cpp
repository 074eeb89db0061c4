// The game's own scene plays its sounds where they belong: music from the boot, the
// job-completed jingle when the screen shows and the fanfare a second after the payout, the
// click of a panel's button. Headless, through the null device's record.
#include "career/jobs/GameJob.h"
#include "core/save/GameState.h"
#include "core/states/AppStatesManager.h"
#include "core/states/JobCompletedAppState.h"
#include "core/facade/QZVEngine.h"
#include "core/states/DetailingAppState.h"
#include "core/states/MainAppState.h"
#include "detailing/tools/ADetailingTool.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/sfx/GenericToolSFX.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "core/ui/UIManager.h"
#include "engine/audio/AudioPlayRecord.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/ui/Button.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GameRun.h"
#include "ui/hub/WorldMapPanel.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using GameFlowTesting::GameRun;

namespace {

// Boots the game in a world of its own, apart from the one FrameDriver provides, so these tests
// step and query gameWorld and not world().
class GameSoundsTest : public Engine::Testing::FrameDriver {
protected:
    // The consent manager keeps state in its class that outlives any world. It is reset before and
    // after each test so that none inherits the consents of another.
    GameSoundsTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~GameSoundsTest() override
    {
        // The run holds on to the world it was built on, so it goes first. Both are gone before
        // the class state and the device settings are reset, so nothing in the game can touch them
        // afterwards.
        run.reset();
        gameWorld.reset();
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }
    // Call once per test and before device() or Played(), which both need the world made here. The
    // returned reference is valid until the run is reset.
    GameRun& Boot(std::shared_ptr<Persistent::GameState> save)
    {
        gameWorld = std::make_unique<Engine::World>();
        // The scene is created and started before the run is built on the world.
        gameWorld->CreateScene("Test").Start();
        run.emplace(*gameWorld, std::move(save));
        return *run;
    }
    Engine::NullAudioDevice& device()
    {
        return dynamic_cast<Engine::NullAudioDevice&>(Engine::AudioSystem::Of(*gameWorld).device());
    }
    // The plays whose clip name starts with prefix.
    std::vector<Engine::AudioPlayRecord> Played(const std::string& prefix)
    {
        std::vector<Engine::AudioPlayRecord> found;
        for (const auto& play : device().plays())
            if (play.clip.starts_with(prefix))
                found.push_back(play);
        // The records are copies, so a result taken earlier does not grow with later plays and can
        // be compared with a new one.
        return found;
    }

    std::unique_ptr<Engine::World> gameWorld;
    std::optional<GameRun> run;
};

TEST_F(GameSoundsTest, TheMusicStartsWithTheMainScene)
{
    GameRun& game = Boot(GameFlowTesting::SaveWithGarage());
    ASSERT_TRUE(game.RunUntilIn<Core::States::MainAppState>());
    // Matching by folder accepts whichever track the player chose to open with.
    const auto music = Played("audio/music/");
    // Asserted, not just expected, because the next line indexes the first entry.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].group, "Master/Music");
    EXPECT_GT(device().peak(), 0.01f) << "heard, not only started";
}

TEST_F(GameSoundsTest, APanelsButtonClicksThroughTheUIManager)
{
    GameRun& game = Boot(GameFlowTesting::SaveWithGarage());
    ASSERT_TRUE(game.RunUntilIn<Core::States::MainAppState>());
    // The world map's back button: a panel's button made by the shared widget.
    auto* panel = game.Resolve<UI::UIManager>()->Show<UI::WorldMapPanel>();
    ASSERT_NE(panel, nullptr);
    Engine::Button* back = nullptr;
    for (auto* button : panel->GetComponentsInChildren<Engine::Button>(true))
        if (button->gameObject()->name() == "BackButton")
            back = button;
    ASSERT_NE(back, nullptr);
    // The panel may still be opening, so the press waits until the button is both active and
    // interactable. If that never happens, the limit of 300 fails the test instead of letting it
    // hang.
    ASSERT_TRUE(gameWorld->RunUntil([&] { return back->isActiveAndEnabled() && back->IsInteractable(); }, 300));
    // Shows that opening the panel made no click, so the single one counted afterwards comes from
    // the press.
    EXPECT_TRUE(Played("audio/ui/button_click").empty());
    back->Press();
    const auto clicks = Played("audio/ui/button_click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].group, "Master/Sfx/UI");
}

TEST_F(GameSoundsTest, ACompletedJobChimesAndThePayoutGetsItsFanfare)
{
    auto save = GameFlowTesting::SaveWithGarage();
    save->CurrentJob = GameFlowTesting::Job({Career::EGameJobStage::ExteriorFoam});
    // With its only stage and the job itself marked complete, the saved job takes the boot to the
    // completed-job screen without any detailing being played.
    save->CurrentJob->ExteriorFoam.Completed = true;
    save->CurrentJob->Completed = true;
    GameRun& game = Boot(save);
    auto* state = game.Resolve<Core::States::AppStatesManager>()->Get<Core::States::JobCompletedAppState>();
    // By the time the screen lets the player continue, both the jingle and the fanfare must have
    // been recorded, so no further stepping is needed.
    ASSERT_TRUE(gameWorld->RunUntil([&] { return state->CanContinue(); }, 1500));

    const auto chimes = Played("audio/tools/job_done_");
    ASSERT_EQ(chimes.size(), 1u) << "one jingle of the JobDone takes";
    EXPECT_TRUE(chimes[0].oneShot);
    EXPECT_EQ(chimes[0].group, "Master/Sfx/UI");
    const auto fanfares = Played("audio/ui/fanfare");
    ASSERT_EQ(fanfares.size(), 1u);
    // Compares the recorded start times, so a jingle at 10.0 s would need a fanfare at 11.0 s or
    // later.
    EXPECT_GE(fanfares[0].time - chimes[0].time, 1.0) << "the fanfare waits a second after the payout";
}

TEST_F(GameSoundsTest, AJobWhoseRewardsWerePaidChimesWithoutAFanfare)
{
    auto save = GameFlowTesting::SaveWithGarage();
    save->CurrentJob = GameFlowTesting::Job({Career::EGameJobStage::ExteriorFoam});
    save->CurrentJob->ExteriorFoam.Completed = true;
    save->CurrentJob->Completed = true;
    // The one difference from the job in the test above, so the missing fanfare can only be due to
    // the rewards having been paid.
    save->CurrentJob->RewardsAlreadyGiven = true;
    GameRun& game = Boot(save);
    auto* state = game.Resolve<Core::States::AppStatesManager>()->Get<Core::States::JobCompletedAppState>();
    ASSERT_TRUE(gameWorld->RunUntil([&] { return state->CanContinue(); }, 1500));
    // The fanfare would follow its payout by a second, so 1.5 s more gives a late one time to show
    // up before its absence is checked.
    gameWorld->StepSeconds(1.5);
    EXPECT_EQ(Played("audio/tools/job_done_").size(), 1u);
    EXPECT_TRUE(Played("audio/ui/fanfare").empty());
}

// The foam stage's tool: its foam-gun loop is heard while the finger holds, silent when it lifts.
TEST_F(GameSoundsTest, TheFoamGunSoundsWhileTheFingerHolds)
{
    auto save = GameFlowTesting::SaveWithGarage();
    save->CurrentJob = GameFlowTesting::Job({Career::EGameJobStage::ExteriorFoam});
    GameRun& game = Boot(save);
    ASSERT_TRUE(game.RunUntilIn<Core::States::MainAppState>());
    // The save is shared with the running game and not moved into it, so the job can still be read
    // from it here.
    game.Resolve<Core::QZVEngine>()->StartDetailing(save->CurrentJob);
    auto* tools = game.Resolve<Detailing::Tools::ToolsManager>();
    Detailing::Tools::GenericToolSFX* sfx = nullptr;
    // Waits until the foam tool is both loaded and active. The condition also stores the tool's
    // sound component, which is why the pointer is asserted afterwards: the component could be
    // absent even when the tool is there.
    ASSERT_TRUE(gameWorld->RunUntil(
        [&] {
            auto loaded = tools->LoadedTools().find(Detailing::Tools::EToolController::ExteriorFoamEmitter);
            if (loaded == tools->LoadedTools().end() || !loaded->second->gameObject()->activeInHierarchy())
                return false;
            sfx = loaded->second->GetComponent<Detailing::Tools::GenericToolSFX>();
            return true;
        },
        900));
    ASSERT_NE(sfx, nullptr);
    gameWorld->StepSeconds(0.5);
    // Silence is judged by volume and not by isPlaying, since the loop is controlled through its
    // volume.
    EXPECT_FLOAT_EQ(sfx->AudioSource->volume(), 0.0f) << "silent before the finger is down";
    auto& input = Engine::InputSystem::Of(*gameWorld);
    // The touch is only queued here; the step that follows delivers it, and the 0.3 s after that
    // leave the volume time to rise above 0.9.
    input.QueueTouch(0, Engine::TouchPhase::Began, Engine::Vector2(540, 960));
    gameWorld->Step();
    gameWorld->StepSeconds(0.3);
    EXPECT_GT(sfx->AudioSource->volume(), 0.9f);
    EXPECT_TRUE(sfx->AudioSource->isPlaying());
    EXPECT_FALSE(Played("audio/tools/foam_gun_").empty());
    input.QueueTouch(0, Engine::TouchPhase::Ended, Engine::Vector2(540, 960));
    // These frames both deliver the lifted finger and give the sound time to fall, so it must
    // reach exactly zero within 0.1 s.
    gameWorld->StepSeconds(0.1);
    EXPECT_FLOAT_EQ(sfx->AudioSource->volume(), 0.0f);
}

} // namespace
