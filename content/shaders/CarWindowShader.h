#pragma once
// A window pane: dark tinted glass, see-through, under a grey film of dust and water spots
// where R of DirtMask is set; where R of WetMask is clear the glass is wet with cleaner, shown
// as a blue sheen while the highlight is on (_HighlightVisibility).
#include "engine/render/ShaderLibrary.h"

namespace Content {

class CarWindowShader {
public:
    static constexpr const char* Name = "CarWindow";
    static Engine::ShaderSource Source();
};

} // namespace Content
