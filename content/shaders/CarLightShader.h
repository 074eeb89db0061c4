#pragma once
// A lamp lens: clear plastic tinted by BaseColor over its reflector,
// gone milky and yellow under oxidation (MattedLevel, 1 fully matte), darker and glossier
// while wet from the spray (Wet_Level).
#include "engine/render/ShaderLibrary.h"

namespace Content {

class CarLightShader {
public:
    static constexpr const char* Name = "CarLight";
    static Engine::ShaderSource Source();
};

} // namespace Content
