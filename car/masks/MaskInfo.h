#pragma once
// One run-time mask of a car element: the paintable texture, where set-up painting aims, the
// share of it that painting can reach and the last measured share of each channel.
#include "engine/core/Object.h"

#include <string>

namespace Engine {
class PaintableTexture;
class Transform;
} // namespace Engine

namespace Cars::Masks {

class MaskInfo {
public:
    // Carries the mask's mesh; the texture is added to its object and set-up fills aim at it.
    Engine::Ref<Engine::Transform> Target;
    int PaintGroup = 0;
    // A measurement arrived since the owner last switched measurement on or off.
    bool CalculationsActive = false;
    Engine::Ref<Engine::PaintableTexture> Texture;
    // Share of the texture the mesh reaches (0..1), measured once at set-up.
    float MaxRatio = 0.0f;
    float RatioR = 0.0f;
    float RatioG = 0.0f;
    float RatioB = 0.0f;
    float RatioA = 0.0f;

    // "MaskInfo(MaxRatio: 0.6, RatioR: 0.3, RatioG: 0, RatioB: 0, RatioA: 1)"
    std::string ToString() const;
};

} // namespace Cars::Masks
