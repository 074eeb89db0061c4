#pragma once
// Greys a UI graphic out: its luminance, slightly darkened, keeping its alpha.
#include "engine/render/ShaderLibrary.h"

namespace Content {

class UiGrayscaleShader {
public:
    static constexpr const char* Name = "UI/Grayscale";
    static Engine::ShaderSource Source();
};

} // namespace Content
