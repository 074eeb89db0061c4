#pragma once
// The authored coverage calculators: the texture calculator's pause and the on-screen
// calculator's target scale and draw-mask material.
#include "engine/di/Template.h"

namespace Content {

// A small target keeps the count well under a millisecond: at 0.125 of a 1080 x 1920 screen it
// holds 135 x 240 pixels.
inline constexpr float OnScreenCalculatorReadTextureScale = 0.125f;

Engine::Template MasksRatioOnScreenCalculatorTemplate();
Engine::Template CarPaintableMaskRatioCalculatorTemplate();

} // namespace Content
