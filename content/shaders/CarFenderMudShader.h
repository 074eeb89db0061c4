#pragma once
// The mud on a wheel's fender: a band whose UV0.x runs 0..1 along the arch. LeftToRightMask
// wipes it from the start of the arch, RightToLeftMask from its end (0 none, 1 all of it).
#include "engine/render/ShaderLibrary.h"

namespace Content {

class CarFenderMudShader {
public:
    static constexpr const char* Name = "CarFenderMud";
    static Engine::ShaderSource Source();
};

} // namespace Content
