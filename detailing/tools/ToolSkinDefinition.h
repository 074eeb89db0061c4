#pragma once
// One tool skin: the model template (an address), its variants, the foam look of a foam-gun
// skin, the bundle it belongs to and its shop price.
#include "car/FoamSkin.h"
#include "career/wallet/PriceInfo.h"
#include "detailing/tools/EDetailingTool.h"
#include "detailing/tools/ESkinVariantKey.h"
#include "detailing/tools/EToolSkinBundle.h"
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace Cars {
// The authored colours of a foam look; its texture is not authored data.
DETAILER_SERIALIZE(FoamSkin, ColorA, ColorB)
} // namespace Cars

namespace Detailing::Tools {

struct SkinVariant {
    ESkinVariantKey Key = ESkinVariantKey::Default;
    std::string AssetReference;
};
DETAILER_SERIALIZE(SkinVariant, Key, AssetReference)

struct ToolSkinDefinition {
    std::string Id;
    std::string DisplayName = "Skin";
    int ShopPriority = 0;
    EDetailingTool Tool = EDetailingTool::FoamGun;
    std::string VisualsAsset;
    std::vector<SkinVariant> SkinVariants;
    std::optional<Cars::FoamSkin> FoamSkin;
    EToolSkinBundle Bundle = EToolSkinBundle::Standard;
    Career::PriceInfo Price;

    // The first variant with that key, else the skin's own model.
    const std::string& GetSkinAssetReference(ESkinVariantKey key) const;
};
DETAILER_SERIALIZE(ToolSkinDefinition, Id, DisplayName, ShopPriority, Tool, VisualsAsset, SkinVariants, FoamSkin,
                   Bundle, Price)

} // namespace Detailing::Tools
