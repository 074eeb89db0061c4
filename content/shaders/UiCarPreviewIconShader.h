#pragma once
// The car preview icon: the base picture, its paint (R of _Mask) tinted by _CarColor.
#include "engine/render/ShaderLibrary.h"

namespace Content {

class UiCarPreviewIconShader {
public:
    static constexpr const char* Name = "UI/CarPreviewIcon";
    static Engine::ShaderSource Source();
};

} // namespace Content
