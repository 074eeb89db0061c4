#pragma once
// Creating a mask on an element's paintable and preparing it for measurement. Calling order:
// create every mask, activate the paintable (the textures get their clear colour), initialise
// each mask, use them; shut each down when the element goes.
#include "engine/core/Color.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>

namespace Engine {
class PaintableMesh;
class SpherePainter;
} // namespace Engine

namespace Cars::Coverage {
class CarPaintableMaskRatioCalculator;
}

namespace Cars::Masks {

class MaskInfo;

class MasksCreationUtils {
public:
    // Radius of the set-up fills: a sphere that holds any car.
    static constexpr float FillRadius = 1000000.0f;

    // Clear colour (0, 0, 0, 1), first UV set.
    static Engine::Routine Co_CreateMask(std::shared_ptr<MaskInfo> maskInfo, Engine::PaintableMesh& paintable,
                                         int textureWidth, int textureHeight, std::string materialSlotName,
                                         int materialIndex);
    // Adds maskInfo.Texture to the target's object, bound to (materialIndex, materialSlotName),
    // and registers it with the paintable. All in its first step.
    static Engine::Routine Co_CreateMask(std::shared_ptr<MaskInfo> maskInfo, Engine::PaintableMesh& paintable,
                                         int textureWidth, int textureHeight, std::string materialSlotName,
                                         int materialIndex, Engine::Color color, Engine::PaintableUv coord);

    // Registers the mask for measurement with MaxRatio 1.
    static Engine::Routine Co_InitializeMask(std::shared_ptr<MaskInfo> maskInfo,
                                             Coverage::CarPaintableMaskRatioCalculator& carPaintableMaskRatioCalculator);
    // Measures MaxRatio on a white fill (left white, or cleared to opaque black with
    // leaveMaskClear), then registers the mask.
    static Engine::Routine Co_InitializeMask(std::shared_ptr<MaskInfo> maskInfo,
                                             Coverage::CarPaintableMaskRatioCalculator& carPaintableMaskRatioCalculator,
                                             Engine::SpherePainter& paintSphere, bool leaveMaskClear);

    static void ShutdownMask(const MaskInfo& maskInfo,
                             Coverage::CarPaintableMaskRatioCalculator& carPaintableMaskRatioCalculator);

    // One whole-mesh hit of the painter as it is set now (not a preview; priority, pressure and
    // seed 1) at the target's position.
    static void PaintWhole(Engine::SpherePainter& paintSphere, const Engine::Color& color, int group,
                           const Engine::Transform& target);

private:
    static void CreateMask(MaskInfo& maskInfo, Engine::PaintableMesh& paintable, int textureWidth, int textureHeight,
                           std::string materialSlotName, int materialIndex, const Engine::Color& color,
                           Engine::PaintableUv coord);
    static void Register(const std::shared_ptr<MaskInfo>& maskInfo,
                         Coverage::CarPaintableMaskRatioCalculator& carPaintableMaskRatioCalculator);
};

} // namespace Cars::Masks
