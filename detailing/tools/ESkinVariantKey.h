#pragma once
// Alternative models of one skin that a tool controller asks for by key.

namespace Detailing::Tools {

enum class ESkinVariantKey {
    Default = 0,
    SprayFoam = 1,
    BrushWoolie = 2,
    ScrubBrush = 3,
    SprayGun = 4,
    BrushPaintSmall = 5,
    BrushPaintMedium = 6,
    BrushPaintLarge = 7,
};

} // namespace Detailing::Tools
