#pragma once
// The two textures of a car's preview icon: its base picture and its mask, by address.
#include "engine/serialize/JsonFields.h"

#include <string>

namespace Cars {

struct CarPreviewIconSprites {
    std::string BaseAsset;
    std::string MaskAsset;
};
DETAILER_SERIALIZE(CarPreviewIconSprites, BaseAsset, MaskAsset)

} // namespace Cars
