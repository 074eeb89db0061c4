#pragma once
// Rarity shared by cars, tuning parts and parts packs; authored and saved as these integers.
#include <string>

namespace Cars {

enum class ERarity {
    Common = 0,
    Rare = 1,
    Legendary = 2,
};

// The enumeration name ("Rare"), as log lines show it; the number for a value outside it.
inline std::string ToString(ERarity rarity)
{
    switch (rarity) {
    case ERarity::Common: return "Common";
    case ERarity::Rare: return "Rare";
    case ERarity::Legendary: return "Legendary";
    }
    return std::to_string(static_cast<int>(rarity));
}

} // namespace Cars
