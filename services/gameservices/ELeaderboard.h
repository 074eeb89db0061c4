/*
 * Names the game's leaderboards, with a text form of each.
 */
#pragma once

namespace Services::GameServices {

enum class ELeaderboard {
    HighestLevel = 0,
    Popularity = 1,
};

const char* ToString(ELeaderboard leaderboard);

} // namespace Services::GameServices
