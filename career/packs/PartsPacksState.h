#pragma once
// Unopened parts packs by rarity; counts never go below 0.
#include "car/ERarity.h"
#include "engine/serialize/JsonFields.h"

namespace Career {

struct PartsPacksState {
    int CommonPacksCount = 0;
    int RarePacksCount = 0;
    int LegendaryPacksCount = 0;

    // The counter becomes max(0, counter + amount). Throws std::invalid_argument("Cannot add
    // negative number") for a negative amount and NotImplementedException for an unknown rarity.
    void AddPacks(Cars::ERarity rarity, int amount);
    // Takes one pack out (never below 0).
    void TakeOne(Cars::ERarity rarity);
    // Throws ArgumentOutOfRangeException("rarity") for an unknown rarity.
    int GetPacksCount(Cars::ERarity rarity) const;

private:
    int& Counter(Cars::ERarity rarity);
    void Change(Cars::ERarity rarity, int amount);
};
DETAILER_SERIALIZE(PartsPacksState, CommonPacksCount, RarePacksCount, LegendaryPacksCount)

} // namespace Career
