/*
 * Picks the asset address for a skin variant, with the skin's main model as the fallback.
 */
#include "detailing/tools/ToolSkinDefinition.h"

namespace Detailing::Tools {

const std::string& ToolSkinDefinition::GetSkinAssetReference(ESkinVariantKey key) const
{
    // A matching entry is returned as it stands, even if its reference is empty; the fallback
    // covers missing keys only.
    for (const SkinVariant& variant : SkinVariants)
        if (variant.Key == key) return variant.AssetReference;
    return VisualsAsset;
}

} // namespace Detailing::Tools
