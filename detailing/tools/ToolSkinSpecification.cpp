/*
 * Looks up the asset address of a variant by key and falls back to the main model's address.
 */
#include "detailing/tools/ToolSkinSpecification.h"

namespace Detailing::Tools {

const std::string& ToolSkinSpecification::GetSkinAssetReference(ESkinVariantKey key) const
{
    // With duplicate keys the earliest entry wins, so the order of the list matters.
    for (const SkinVariant& variant : SkinVariants)
        if (variant.Key == key) return variant.AssetReference;
    return VisualsAsset;
}

} // namespace Detailing::Tools
