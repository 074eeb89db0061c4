/*
 * Maps the game's leaderboards to platform board ids and reports scores through the native
 * leaderboards. A board has to be registered before its first score, as a report for an unknown
 * one is logged and dropped.
 */
#include "services/gameservices/QZVLeaderboards.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "services/gameservices/INativeLeaderboards.h"

namespace Services::GameServices {

const char* ToString(ELeaderboard leaderboard)
{
    switch (leaderboard) {
    case ELeaderboard::HighestLevel: return "HighestLevel";
    case ELeaderboard::Popularity: return "Popularity";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Unknown";
}

void QZVLeaderboards::RegisterLeaderboard(ELeaderboard leaderboard, const std::string& id)
{
    // For a key already present, try_emplace leaves the stored id alone and returns false in
    // second.
    if (!_ids.try_emplace(leaderboard, id).second)
        Engine::Log::Error(Engine::Format("Cannot register same leaderboard twice! ({0})", ToString(leaderboard)));
}

void QZVLeaderboards::ReportLeaderboardScore(ELeaderboard leaderboard, std::int64_t score)
{
    const auto it = _ids.find(leaderboard);
    if (it == _ids.end()) {
        Engine::Log::Error("Leaderboard is not registered!");
        return;
    }
    // Captures values and not this, so a late answer can be logged after this object is gone.
    _leaderboards.Report(score, it->second, [score, leaderboard](bool success) {
        Engine::Log::Info(Engine::Format("Reported {0} score to leaderboard {1}. Success: {2}", score,
                                         ToString(leaderboard), success ? "True" : "False"));
    });
}

void QZVLeaderboards::OpenLeaderboards() { _leaderboards.ShowNativeUI(); }

} // namespace Services::GameServices
