/*
 * Turns measured mask shares into cleaning progress and runs the set-up and clearing of whole mask
 * lists. A measured share is relative to the full texture, so it is divided by the part the mesh
 * can reach. Set-up has to come first, since that part is 0 until it has been measured.
 */
#include "car/elements/InteriorMasks.h"

#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/masks/MaskInfo.h"
#include "car/masks/MasksCreationUtils.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"

#include <algorithm>

namespace Cars::CarElements {

float InteriorMasks::Raw(const Masks::MaskInfo& mask, float unreachable, bool& logged, const std::string& owner)
{
    // With MaxRatio 0.6 and RatioR 0.3, half of the reachable area is set and this gives 0.5.
    if (mask.MaxRatio > 0.0f)
        return mask.RatioR / mask.MaxRatio;
    if (!logged)
        Engine::Log::Warning("An interior mask reaches no texel; it counts as done", owner);
    // The caller keeps the flag, so pass the same one on each reading or the warning repeats.
    logged = true;
    return unreachable;
}

float InteriorMasks::Clamped(const Masks::MaskInfo& mask, float unreachable, bool& logged, const std::string& owner)
{
    // The two shares are measured separately and may disagree a little: 0.63 over 0.6 is 1.05 and
    // reads 1.
    return std::clamp(Raw(mask, unreachable, logged, owner), 0.0f, 1.0f);
}

void InteriorMasks::Clear(const MaskList& masks, const Engine::Color& color)
{
    for (const auto& mask : masks) {
        if (!mask || !mask->Texture)
            continue;
        mask->Texture->ClearColor = color;
        mask->Texture->Clear();
    }
}

Engine::Routine InteriorMasks::Co_Initialize(MaskList masks, Coverage::CarPaintableMaskRatioCalculator& calculator,
                                             Engine::SpherePainter& paintSphere, bool leaveMaskClear)
{
    // Each mask waits frames: the painter and the calculator may be gone by the next one.
    const Engine::Ref<Coverage::CarPaintableMaskRatioCalculator> calculatorRef = &calculator;
    const Engine::Ref<Engine::SpherePainter> painter = &paintSphere;
    for (const auto& mask : masks) {
        if (!calculatorRef || !painter)
            co_return;
        // One mask at a time: they share the painter, whose target texture stays set across frames
        // during a set-up.
        co_await Masks::MasksCreationUtils::Co_InitializeMask(mask, *calculatorRef, *painter, leaveMaskClear);
    }
}

} // namespace Cars::CarElements
