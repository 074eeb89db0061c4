/*
 * Checks the path of a score from a game signal to the native leaderboard.
 * LeaderboardsScoresReporter listens on the signal bus and hands scores to QZVLeaderboards, which
 * turns the enum value into a registered board name and passes both to INativeLeaderboards. A
 * recording implementation at the end of that path shows what arrived, and the captured log shows
 * what was refused.
 */
#include "core/signals/GameSignals.h"
#include "core/signals/SignalCatalogue.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "services/gameservices/INativeLeaderboards.h"
#include "services/gameservices/LeaderboardsScoresReporter.h"
#include "services/gameservices/NullLeaderboards.h"
#include "services/gameservices/QZVLeaderboards.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace Services::GameServices;

// Answers true inside Report() itself, so the success line is already logged when the reporting
// call returns. The callback is called unchecked and must not be empty.
struct RecordingLeaderboards : INativeLeaderboards {
    std::vector<std::pair<std::int64_t, std::string>> Reports;
    int Screens = 0;
    void ShowNativeUI() override { ++Screens; }
    void Report(std::int64_t score, const std::string& board, std::function<void(bool)> callback) override
    {
        Reports.emplace_back(score, board);
        callback(true);
    }
};

using Reports = std::vector<std::pair<std::int64_t, std::string>>;

TEST(QZVLeaderboards, RegistersOnceAndReportsOnlyToRegisteredBoards)
{
    Engine::LogCapture log;
    RecordingLeaderboards native;
    QZVLeaderboards leaderboards(native);
    leaderboards.RegisterLeaderboard(ELeaderboard::HighestLevel, "first");
    // The second registration is refused with an error and the first name stays in force, which is
    // why the score below arrives at "first".
    leaderboards.RegisterLeaderboard(ELeaderboard::HighestLevel, "second");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Cannot register same leaderboard twice! (HighestLevel)"));

    leaderboards.ReportLeaderboardScore(ELeaderboard::HighestLevel, 4);
    // Popularity has no board here, so this call logs an error and nothing reaches the native
    // side; the list below holds the one HighestLevel entry.
    leaderboards.ReportLeaderboardScore(ELeaderboard::Popularity, 9);
    EXPECT_EQ(native.Reports, (Reports{{4, "first"}}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Leaderboard is not registered!"));
    EXPECT_TRUE(log.Contains("Reported 4 score to leaderboard HighestLevel. Success: True"));
    leaderboards.OpenLeaderboards();
    EXPECT_EQ(native.Screens, 1);
}

TEST(LeaderboardsScoresReporter, EveryLevelUpAndPopularityChangeIsReported)
{
    Engine::LogCapture log;
    Engine::SignalBus bus;
    // The lambda is called once for each type in the catalogue, so the signals are declared on the
    // bus before the reporter is constructed and anything is fired.
    Core::Signals::AllSignals::ForEach([&]<typename T>() { bus.DeclareSignal<T>(); });
    RecordingLeaderboards native;
    QZVLeaderboards leaderboards(native);
    leaderboards.RegisterLeaderboard(ELeaderboard::Popularity, "pop");
    leaderboards.RegisterLeaderboard(ELeaderboard::HighestLevel, "lvl");
    {
        // The inner scope destroys the reporter before the last signal is fired. The bus and the
        // leaderboards are declared outside it and so outlive the reporter.
        LeaderboardsScoresReporter reporter;
        reporter.Construct(leaderboards, bus);
        EXPECT_TRUE(log.Contains("Leaderboards scores reporter is active."));
        // The second argument is the value that gets reported, not the difference: (10, 25)
        // reports 25 and (25, 5) reports 5.
        bus.Fire(Core::Signals::PopularityPointsChanged(10, 25));
        bus.Fire(Core::Signals::PopularityPointsChanged(25, 5)); // a decrease reports too
        bus.Fire(Core::Signals::LevelUpSignal(3));
    }
    bus.Fire(Core::Signals::LevelUpSignal(4)); // the reporter is gone
    EXPECT_EQ(native.Reports, (Reports{{25, "pop"}, {5, "pop"}, {3, "lvl"}}));
}

TEST(NullLeaderboards, ReportsSucceedAtOnceAndShowNothing)
{
    Engine::LogCapture log;
    NullLeaderboards leaderboards;
    bool success = false;
    // The flag is read straight after the call, so the callback has to run before Report()
    // returns.
    leaderboards.Report(12, "board", [&](bool ok) { success = ok; });
    EXPECT_TRUE(success);
    EXPECT_TRUE(log.Contains("Fake reporting score: 12, board: board"));
    leaderboards.ShowNativeUI();
    EXPECT_TRUE(log.Contains("Pif paf puf null leaderboards wont show ui"));
}

} // namespace
