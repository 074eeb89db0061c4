#pragma once
// What the interior elements do alike with their masks. The share of a mask that is set is
// RatioR over the share its mesh reaches; a mask its mesh does not reach at all (MaxRatio 0)
// holds nothing to clean: it reads the value that counts as done for the caller and logs that
// once per owner.
#include "engine/core/Color.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SpherePainter;
}
namespace Cars::Coverage {
class CarPaintableMaskRatioCalculator;
}
namespace Cars::Masks {
class MaskInfo;
}

namespace Cars::CarElements {

class InteriorMasks {
public:
    using MaskList = std::vector<std::shared_ptr<Masks::MaskInfo>>;

    // Unclamped RatioR / MaxRatio, or `unreachable` when MaxRatio is 0 or less.
    static float Raw(const Masks::MaskInfo& mask, float unreachable, bool& logged, const std::string& owner);
    static float Clamped(const Masks::MaskInfo& mask, float unreachable, bool& logged, const std::string& owner);
    // Each mask's clear colour becomes `color` and the mask is cleared to it.
    static void Clear(const MaskList& masks, const Engine::Color& color);
    // Fills, measures and registers each mask in turn, each to its end.
    static Engine::Routine Co_Initialize(MaskList masks, Coverage::CarPaintableMaskRatioCalculator& calculator,
                                         Engine::SpherePainter& paintSphere, bool leaveMaskClear);
};

} // namespace Cars::CarElements
