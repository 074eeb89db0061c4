#pragma once
// One stock line of owned tuning parts.
#include "engine/serialize/JsonFields.h"

#include <string>

namespace Career {

struct CarPartHolder {
    std::string ItemId; // the part's PartId
    int Amount = 0;

    bool operator==(const CarPartHolder&) const = default;
};
DETAILER_SERIALIZE(CarPartHolder, ItemId, Amount)

} // namespace Career
