#pragma once
// One car model of the catalogue: what offers, prices, shows and loads a car.
#include "car/CarPreviewIconSprites.h"
#include "car/ERarity.h"
#include "car/tuning/ECarPartCategory.h"
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Cars {

struct CarInfo {
    std::string Id;
    std::string AuthoredCarName; // not shown: screens show the localized CarName()
    std::string CarAsset;        // address of the car model, whose root carries a Car
    ERarity Rarity = ERarity::Common;
    int Stars = 1;
    int Tier = 1; // 1 to 3
    int CarDealerPrice = 1000;
    bool VexmorPackOnly = false; // a car of the partner pack
    bool ExcludeFromDealer = false;
    Cars::CarPreviewIconSprites CarPreviewIconSprites;
    std::vector<Tuning::ECarPartCategory> CarPartCategoriesToExclude; // categories without a slot

    // The localized name ("car_" + Id) in the selected language.
    std::string CarName() const;
    // False for an excluded category.
    bool AllowCarPartCategory(Tuning::ECarPartCategory category) const;
};
DETAILER_SERIALIZE(CarInfo, Id, AuthoredCarName, CarAsset, Rarity, Stars, Tier, CarDealerPrice, VexmorPackOnly,
                   ExcludeFromDealer, CarPreviewIconSprites, CarPartCategoriesToExclude)

} // namespace Cars
