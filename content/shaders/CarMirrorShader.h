#pragma once
// A side mirror's glass: a bright silver reflection under a film of road grime (DirtLevel,
// 1 fully dirty), with streaks of cleaner running over it while wet (WetLevel).
#include "engine/render/ShaderLibrary.h"

namespace Content {

class CarMirrorShader {
public:
    static constexpr const char* Name = "CarMirror";
    static Engine::ShaderSource Source();
};

} // namespace Content
