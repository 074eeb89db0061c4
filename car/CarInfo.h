#pragma once
// One car model of the catalogue: the members the career reads of it.
#include "car/ERarity.h"
#include "engine/serialize/JsonFields.h"

#include <string>

namespace Cars {

struct CarInfo {
    std::string Id;
    int Tier = 1; // 1 to 3
    int Stars = 0;
    ERarity Rarity = ERarity::Common;
    int DealerPrice = 0;
    bool ExcludeFromDealer = false;
    bool VexmorPackOnly = false; // a car of the partner pack
};
DETAILER_SERIALIZE(CarInfo, Id, Tier, Stars, Rarity, DealerPrice, ExcludeFromDealer, VexmorPackOnly)

} // namespace Cars
