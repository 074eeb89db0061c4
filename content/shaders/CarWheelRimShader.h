#pragma once
// A wheel rim: light metal under a film of brake dust and road dirt (DirtLevel, 1 dirty),
// darker and glossier when wet (WetLevel), with mud caked in its holes where R of MudMask is set.
#include "engine/render/ShaderLibrary.h"

namespace Content {

class CarWheelRimShader {
public:
    static constexpr const char* Name = "CarWheelRim";
    static Engine::ShaderSource Source();
};

} // namespace Content
