#pragma once
// What the game's account on the platform holds: its achievements and leaderboards. The local
// platform reads it from content/dev, as the real one knows it from the developer console.
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Platform::GameServices {

struct AccountAchievement {
    std::string Id;
    std::string Title;
    std::string Description;
};
DETAILER_SERIALIZE(AccountAchievement, Id, Title, Description)

struct AccountLeaderboard {
    std::string Id;
    std::string Title;
};
DETAILER_SERIALIZE(AccountLeaderboard, Id, Title)

struct GameServicesAccount {
    std::vector<AccountAchievement> Achievements;
    std::vector<AccountLeaderboard> Leaderboards;

    static constexpr const char* ResourceName = "GameServicesAccount";
    // The shipped account; an empty one (logged) when the file is missing or broken.
    static GameServicesAccount Load();
    const AccountAchievement* FindAchievement(const std::string& id) const;
    const AccountLeaderboard* FindLeaderboard(const std::string& id) const;
};
DETAILER_SERIALIZE(GameServicesAccount, Achievements, Leaderboards)

} // namespace Platform::GameServices
