/*
 * Pairs left and right mounting positions for mirrored models and names positions for messages.
 * The pairing throws on a value outside the enumeration, while naming falls back to the number.
 */
#include "car/tuning/ECarPartAssetTypeUtils.h"

#include "engine/core/Exceptions.h"

namespace Cars::Tuning {

// The pairing works both ways: Left1 gives Right1, and Right1 gives Left1 again.
ECarPartAssetType ECarPartAssetTypeUtils::GetOpposite(ECarPartAssetType carPartAssetType)
{
    switch (carPartAssetType) {
    case ECarPartAssetType::Single: return ECarPartAssetType::Single;
    case ECarPartAssetType::Left: return ECarPartAssetType::Right;
    case ECarPartAssetType::Right: return ECarPartAssetType::Left;
    case ECarPartAssetType::Left1: return ECarPartAssetType::Right1;
    case ECarPartAssetType::Right1: return ECarPartAssetType::Left1;
    }
    throw Engine::ArgumentOutOfRangeException("carPartAssetType");
}

bool ECarPartAssetTypeUtils::HasOpposite(ECarPartAssetType carPartAssetType)
{
    // Relies on Single being its own opposite, and throws for unknown values as GetOpposite does.
    return GetOpposite(carPartAssetType) != carPartAssetType;
}

std::string ECarPartAssetTypeUtils::ToName(ECarPartAssetType carPartAssetType)
{
    switch (carPartAssetType) {
    case ECarPartAssetType::Single: return "Single";
    case ECarPartAssetType::Left: return "Left";
    case ECarPartAssetType::Right: return "Right";
    case ECarPartAssetType::Left1: return "Left1";
    case ECarPartAssetType::Right1: return "Right1";
    }
    // Reached only by a value outside the enumeration; 7 becomes "7".
    return std::to_string(static_cast<int>(carPartAssetType));
}

} // namespace Cars::Tuning
