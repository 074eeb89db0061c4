/*
 * Holds the arithmetic behind the three pack counters. AddPacks and TakeOne both go through
 * Change, which finds the counter with Counter() and keeps the result between 0 and INT_MAX.
 */
#include "career/packs/PartsPacksState.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace Career {

int& PartsPacksState::Counter(Cars::ERarity rarity)
{
    switch (rarity) {
    case Cars::ERarity::Common: return CommonPacksCount;
    case Cars::ERarity::Rare: return RarePacksCount;
    case Cars::ERarity::Legendary: return LegendaryPacksCount;
    }
    throw Engine::NotImplementedException("Pack of given rarity is not supported! " +
                                          std::to_string(static_cast<int>(rarity)));
}

void PartsPacksState::Change(Cars::ERarity rarity, int amount)
{
    // A reference into the struct, so the assignment below updates the saved field itself.
    int& counter = Counter(rarity);
    // Summed in a wider type because INT_MAX + 1 would overflow an int. That sum is stored as
    // INT_MAX, and 0 - 1 is stored as 0.
    const long long sum = static_cast<long long>(counter) + amount;
    counter = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
}

void PartsPacksState::AddPacks(Cars::ERarity rarity, int amount)
{
    if (amount < 0) throw std::invalid_argument("Cannot add negative number");
    Change(rarity, amount);
}

void PartsPacksState::TakeOne(Cars::ERarity rarity)
{
    Change(rarity, -1);
}

int PartsPacksState::GetPacksCount(Cars::ERarity rarity) const
{
    switch (rarity) {
    case Cars::ERarity::Common: return CommonPacksCount;
    case Cars::ERarity::Rare: return RarePacksCount;
    case Cars::ERarity::Legendary: return LegendaryPacksCount;
    }
    throw Engine::ArgumentOutOfRangeException("rarity");
}

} // namespace Career
