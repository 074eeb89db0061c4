/*
 * Stops a game at a chosen frame while a completed job is being paid, starts a second game from
 * the files the first one left, and checks that the pay arrives exactly once. RestartAfter plays
 * both runs and returns the totals found in the second run's save, so the tests can compare plain
 * values. Static consent state is reset before each run, and the first world is gone before the
 * second is created, so the save on disk is what links the two.
 */
#include "career/jobs/GameJob.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/states/AppStatesManager.h"
#include "core/states/JobCompletedAppState.h"
#include "core/states/MainAppState.h"
#include "engine/io/Device.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "tests/support/GameRun.h"
#include "tests/support/FrameDriver.h"

#include <filesystem>

using namespace Core::States;
using GameFlowTesting::GameRun;

namespace {

// The totals are compared as one value, so a payment lost or made twice in one of them fails a
// single EXPECT_EQ.
struct Paid {
    int premium = 0;
    int level = 0;
    int exp = 0;
    int freeJobs = 0;
    bool operator==(const Paid&) const = default;
};

class JobCompletedRestartTest : public Engine::Testing::FrameDriver {
protected:
    JobCompletedRestartTest() { Services::Consent::VQJ_Usercentrics_Manager::ResetClassState(); }
    ~JobCompletedRestartTest() override
    {
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::Device::ResetToDefaults();
    }

    static Paid Read(GameRun& game)
    {
        Persistent::GameState& save = game.Save();
        return {save.Wallet.Premium, save.LevelSaveData.Level, save.LevelSaveData.Experience, save.JobsFreeCompletedCount};
    }
    // A first run of `frames` frames (delivering when asked), then a second run from the saved
    // files to the delivery choice or the hub; what the second run ends with.
    Paid RestartAfter(int frames, bool deliver)
    {
        // A test calls this several times, so the save left by an earlier call must not reach this
        // one.
        std::filesystem::remove(dataPath() + "/clutch.vq");
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        {
            Engine::World first;
            first.CreateScene("Test").Start();
            GameRun game(first, GameFlowTesting::SaveWithCompletedJob());
            // The starting point: a completed job in the save on disk.
            game.Resolve<Persistent::IPersistentManager>()->ForceSave<Persistent::GameState>();
            // Fetched once before the loop, since CanContinue is asked again after each frame and
            // the delivery goes in as soon as it is allowed.
            auto* state = game.Resolve<AppStatesManager>()->Get<JobCompletedAppState>();
            for (int i = 0; i < frames; ++i) {
                first.Step();
                if (deliver && state->CanContinue()) state->OnDeliveryRequest(Career::EJobPriceType::Gold);
            }
        }
        Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
        Engine::World second;
        second.CreateScene("Test").Start();
        // No save is handed in this time, so the totals read at the end have to come from disk.
        GameRun game(second, nullptr);
        auto* state = game.Resolve<AppStatesManager>()->Get<JobCompletedAppState>();
        second.RunUntil([&] { return state->CanContinue() || game.IsIn<MainAppState>(); }, 1500);
        return Read(game);
    }
};

TEST_F(JobCompletedRestartTest, PremiumAndExperienceArePaidOnceWhereverTheGameStops)
{
    // The baseline stops after a single frame and never delivers; later stops must end with the
    // same totals.
    const Paid once = RestartAfter(1, false);
    const auto start = GameFlowTesting::SaveWithGarage();
    EXPECT_EQ(once.premium, start->Wallet.Premium + 7);
    EXPECT_EQ(once.freeJobs, 1);
    // A level-up may change the experience counter, so a higher level is accepted in place of
    // exactly 30 more experience.
    EXPECT_TRUE(once.level > start->LevelSaveData.Level || once.exp == start->LevelSaveData.Experience + 30);
    for (int frames : {2, 20, 45, 80, 120, 200, 400})
        EXPECT_EQ(RestartAfter(frames, false), once) << "stopped after " << frames << " frames";
    // Delivering before the stop must add nothing to the pay, hence the same baseline as for the
    // runs without it.
    for (int frames : {200, 400, 600})
        EXPECT_EQ(RestartAfter(frames, true), once) << "stopped after " << frames << " frames, delivering";
}

TEST_F(JobCompletedRestartTest, AJobDeliveredBeforeTheRestartIsGoneAfterIt)
{
    RestartAfter(600, true);
    Services::Consent::VQJ_Usercentrics_Manager::ResetClassState();
    Engine::World again;
    again.CreateScene("Test").Start();
    GameRun game(again, nullptr);
    ASSERT_TRUE(game.RunUntilIn<MainAppState>(300));
    // No current job at all and one that is no longer active both count as gone.
    EXPECT_FALSE(game.Save().CurrentJob && game.Save().CurrentJob->IsActive);
}

} // namespace
