/*
 * Searches a part's own model entries by mounting position and formats the part for messages.
 */
#include "car/tuning/CarPartDescription.h"

#include "car/tuning/CarPartCategoryUtils.h"
#include "engine/core/Format.h"

namespace Cars::Tuning {

// The pointer leads into Assets, so it is valid only while that vector is unchanged.
const CarPartAssetInfo* CarPartDescription::GetAssetInfo(ECarPartAssetType carPartAssetType) const
{
    for (const CarPartAssetInfo& asset : Assets)
        if (asset.AssetType == carPartAssetType)
            return &asset;
    return nullptr;
}

std::string CarPartDescription::ToString() const
{
    return Engine::Format("[part]({0};{1})", PartId, CarPartCategoryUtils::ToName(Category));
}

} // namespace Cars::Tuning
