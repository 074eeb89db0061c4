#pragma once
// Left and right mounting positions and their opposites.
#include "car/tuning/ECarPartAssetType.h"

#include <string>

namespace Cars::Tuning {

class ECarPartAssetTypeUtils {
public:
    // Single stays Single; Left <-> Right, Left1 <-> Right1. Throws
    // ArgumentOutOfRangeException("carPartAssetType") outside the enum.
    static ECarPartAssetType GetOpposite(ECarPartAssetType carPartAssetType);
    // False only for Single.
    static bool HasOpposite(ECarPartAssetType carPartAssetType);
    // The enumeration name ("Left1"), as log lines show it; the number outside the enum.
    static std::string ToName(ECarPartAssetType carPartAssetType);
};

} // namespace Cars::Tuning
