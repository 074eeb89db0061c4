/*
 * Forwards both leaderboard calls to the platform's game services unchanged; the callback is moved
 * along, so when it runs is up to the platform.
 */
#include "services/gameservices/PlatformSocialLeaderboards.h"

#include "platform/gameservices/IGameServicesPlatform.h"

#include <utility>

namespace Services::GameServices {

void PlatformSocialLeaderboards::ShowNativeUI() { _platform.ShowLeaderboardUI(); }

void PlatformSocialLeaderboards::Report(std::int64_t score, const std::string& board, std::function<void(bool)> callback)
{
    _platform.ReportScore(score, board, std::move(callback));
}

} // namespace Services::GameServices
