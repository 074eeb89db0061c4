/*
 * Loads the account from its JSON resource and finds entries by exact id, scanning in list order.
 */
#include "platform/gameservices/GameServicesAccount.h"

#include "engine/assets/JsonResource.h"

namespace Platform::GameServices {

GameServicesAccount GameServicesAccount::Load() { return Engine::LoadJsonResource<GameServicesAccount>(ResourceName); }

// The result points into Achievements, so changing that vector or destroying the account
// invalidates it; null means no match.
const AccountAchievement* GameServicesAccount::FindAchievement(const std::string& id) const
{
    for (const auto& achievement : Achievements)
        if (achievement.Id == id) return &achievement;
    return nullptr;
}

const AccountLeaderboard* GameServicesAccount::FindLeaderboard(const std::string& id) const
{
    for (const auto& board : Leaderboards)
        if (board.Id == id) return &board;
    return nullptr;
}

} // namespace Platform::GameServices
