#pragma once
// The foam layer: drawn only where R of FoamMask holds foam, a bubbly white-to-tinted froth in
// FoamColorA and FoamColorB times FoamTexture, its bubbles sized by NormalMapNoiseScale.
#include "engine/render/ShaderLibrary.h"

namespace Content {

class CarFoamShader {
public:
    static constexpr const char* Name = "CarFoam";
    static Engine::ShaderSource Source();
};

} // namespace Content
