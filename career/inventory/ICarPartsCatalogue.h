#pragma once
// What the inventory needs to know of a part: its category and the car it is meant for. The
// car-parts catalogue answers it; tests give a small table.
#include <optional>
#include <string>
#include <string_view>

namespace Career {

struct CarPartFit {
    int Category = 0;        // the part's category, as its enumeration value
    std::string TargetCarId; // empty: fits any car
};

class ICarPartsCatalogue {
public:
    virtual ~ICarPartsCatalogue() = default;
    // None when the catalogue does not list the part.
    virtual std::optional<CarPartFit> Find(std::string_view partId) const = 0;
};

} // namespace Career
