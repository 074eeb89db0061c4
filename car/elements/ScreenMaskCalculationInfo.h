#pragma once
// What a provider asks the on-screen calculator to draw: its mesh (and the transform it is
// drawn with), the masks, each drawn on the sub-mesh of its material slot, which channels of
// them count, and whether the pixels where they are not set count instead.
#include "engine/core/Object.h"
#include "engine/core/Vector4.h"

#include <vector>

namespace Engine {
class MeshFilter;
class PaintableTexture;
} // namespace Engine

namespace Cars::CarElements {

struct ScreenMaskCalculationInfo {
    Engine::Ref<Engine::MeshFilter> MeshFilter;
    // Empty: nothing to draw, the provider is not registered.
    std::vector<Engine::Ref<Engine::PaintableTexture>> PaintableTextures;
    bool InvertMask = false;
    Engine::Vector4 Channel;
};

} // namespace Cars::CarElements
