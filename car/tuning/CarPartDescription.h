#pragma once
// One tuning part of the catalogue: its id, the car it fits, rarity, category, stars and models.
#include "car/ERarity.h"
#include "car/tuning/CarPartAssetInfo.h"
#include "car/tuning/ECarPartCategory.h"
#include "engine/serialize/JsonFields.h"

#include <string>
#include <vector>

namespace Cars::Tuning {

struct CarPartDescription {
    std::string PartId;
    std::string TargetCarId; // empty: any car
    ERarity Rarity = ERarity::Common;
    ECarPartCategory Category = ECarPartCategory::BumpersFront;
    int Stars = 1;
    bool OverridePreviewSettings = false;
    std::string PreviewCameraSettings; // address of the preview camera asset; empty for none
    std::vector<CarPartAssetInfo> Assets{CarPartAssetInfo{}};

    // Premium-currency price in the tuning stage: Stars x 10.
    int PremiumPrice() const { return Stars * 10; }
    // The first model entry of that type, or null.
    const CarPartAssetInfo* GetAssetInfo(ECarPartAssetType carPartAssetType) const;
    // "[part](spoiler_03;Spoilers)"
    std::string ToString() const;
};
DETAILER_SERIALIZE(CarPartDescription, PartId, TargetCarId, Rarity, Category, Stars, OverridePreviewSettings,
                   PreviewCameraSettings, Assets)

} // namespace Cars::Tuning
