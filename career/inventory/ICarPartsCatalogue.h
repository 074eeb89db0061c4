#pragma once
// What the career needs to know of the tuning parts: each part's category, target car, rarity
// and stars, in catalogue order. The car-parts catalogue answers it; tests give a small table.
#include "car/ERarity.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Career {

// Number of part categories; categories are their enumeration values 0 .. count - 1.
inline constexpr int CarPartCategoriesCount = 11;

struct CarPartFit {
    int Category = 0;        // the part's category, as its enumeration value
    std::string TargetCarId; // empty: fits any car
};

struct CarPartEntry {
    std::string PartId;
    int Category = 0;
    std::string TargetCarId; // empty: fits any car
    Cars::ERarity Rarity = Cars::ERarity::Common;
    int Stars = 0;
};

class ICarPartsCatalogue {
public:
    virtual ~ICarPartsCatalogue() = default;
    // None when the catalogue does not list the part.
    virtual std::optional<CarPartFit> Find(std::string_view partId) const = 0;
    // Every part in catalogue order.
    virtual const std::vector<CarPartEntry>& AllParts() const = 0;

    // A uniformly random part (one draw); none for an empty catalogue.
    const CarPartEntry* Random() const;
};

} // namespace Career
