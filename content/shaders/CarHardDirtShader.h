#pragma once
// Caked mud on the paint. Visibility (1 whole, 0 gone) crumbles it away in clods, thinnest
// parts first; MudTexture, when bound, tints it.
#include "engine/render/ShaderLibrary.h"

namespace Content {

class CarHardDirtShader {
public:
    static constexpr const char* Name = "CarHardDirt";
    static Engine::ShaderSource Source();
};

} // namespace Content
