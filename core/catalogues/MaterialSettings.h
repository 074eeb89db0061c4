#pragma once
// A paint-material preset with a stable id: base colour, metallic and smoothness, for the body's
// surfaces that are not car paint.
#include "core/catalogues/GuidAsset.h"
#include "engine/core/Color.h"

namespace Core::Catalogues {

class MaterialSettings : public GuidAsset {
public:
    Engine::Color BaseColor{1.0f, 1.0f, 1.0f, 1.0f};
    float Metallic = 0.0f;   // 0..1
    float Smoothness = 0.5f; // 0..1
};

} // namespace Core::Catalogues
