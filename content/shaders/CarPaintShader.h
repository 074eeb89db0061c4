#pragma once
// The car body's paint, on the standard vertex stage: paint colour (BaseColor times the RGB of
// PaintTexture), a blotchy grime from R of Mask scaled by DirtLevel, water from G of Mask where
// WaterDropletsVisibility is on (darker, glossier paint with beads whose glints WaterMaskT
// moves), WetLevel wetting it all over, scratches from A of ScratchesTexture in ScratchesColor
// scaled by ScratchesVisibility, read on the UV set ScratchesUVChannel.
#include "engine/render/ShaderLibrary.h"

namespace Content {

class CarPaintShader {
public:
    static constexpr const char* Name = "CarPaint";
    static Engine::ShaderSource Source();
};

} // namespace Content
