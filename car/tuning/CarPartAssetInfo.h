#pragma once
// One model of a tuning part: where it is mounted and which template builds it. A mirrored
// entry has no model of its own: the opposite side's model is spawned and flipped.
#include "car/tuning/ECarPartAssetType.h"
#include "car/tuning/EMirrorAxis.h"
#include "engine/serialize/JsonFields.h"

#include <string>

namespace Cars::Tuning {

struct CarPartAssetInfo {
    ECarPartAssetType AssetType = ECarPartAssetType::Single;
    bool MirrorOpposite = false;
    std::string AssetReference; // template address; unused when MirrorOpposite
    EMirrorAxis MirrorAxis = EMirrorAxis::X;
};
DETAILER_SERIALIZE(CarPartAssetInfo, AssetType, MirrorOpposite, AssetReference, MirrorAxis)

} // namespace Cars::Tuning
