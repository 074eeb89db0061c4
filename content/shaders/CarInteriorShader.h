#pragma once
// The cabin's cleanable surfaces (seats, mats, dashboard, steering wheel): BaseColor with a
// weave (SurfaceKind 1, upholstery) or ribbed rubber (2, floor mat) or grained plastic (0),
// under the dust of R of _DirtMask, the stains of A of _DamageTexture and the froth of R of
// _FoamMask; _Highlight makes the surface glow softly to be picked. A mask that is not bound
// yet reads as empty.
#include "engine/render/ShaderLibrary.h"

namespace Content {

class CarInteriorShader {
public:
    static constexpr const char* Name = "CarInterior";
    static Engine::ShaderSource Source();
};

} // namespace Content
