#pragma once
// The player's car tier: the auction level clamped to 1..3. Generated jobs draw cars of it.
#include "core/save/GameState.h"

#include <algorithm>

namespace Career {

inline constexpr int MaxCarsTier = 3;

inline int CurrentCarsTier(const Persistent::GameState& state)
{
    const int level = state.Auctions ? state.Auctions->Level() : 1;
    return std::clamp(level, 1, MaxCarsTier);
}

} // namespace Career
