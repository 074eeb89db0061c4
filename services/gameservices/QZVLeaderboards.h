#pragma once
// The game's two leaderboards by name, reported through the platform's board ids.
#include "services/gameservices/ELeaderboard.h"

#include <cstdint>
#include <map>
#include <string>

namespace Services::GameServices {

class INativeLeaderboards;

class QZVLeaderboards {
public:
    explicit QZVLeaderboards(INativeLeaderboards& leaderboards) : _leaderboards(leaderboards) {}

    // A leaderboard registered twice keeps its first id (logged).
    void RegisterLeaderboard(ELeaderboard leaderboard, const std::string& id);
    void ReportLeaderboardScore(ELeaderboard leaderboard, std::int64_t score);
    void OpenLeaderboards();

private:
    INativeLeaderboards& _leaderboards;
    std::map<ELeaderboard, std::string> _ids;
};

} // namespace Services::GameServices
