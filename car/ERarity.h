#pragma once
// Rarity shared by cars, tuning parts and parts packs; authored and saved as these integers.

namespace Cars {

enum class ERarity {
    Common = 0,
    Rare = 1,
    Legendary = 2,
};

} // namespace Cars
