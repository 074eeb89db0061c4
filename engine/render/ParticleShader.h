#pragma once
// The "Particles" shader: instanced particles (billboards or meshes) placed, sized, turned and
// tinted per instance. Material properties: _BaseColor, _BaseMap (times the particle's tint and
// the mesh's vertex colours), _Lit (1: lit by the scene's lights), _Cutoff (alpha below it is
// cut out), _Highlight (0..1 blends towards a highlight colour).
#include "engine/render/ShaderLibrary.h"

#include <string>

namespace Engine {

class ParticleShader {
public:
    // Instance attribute slots after the eight per-vertex ones.
    static constexpr unsigned PositionSizeAttribute = 8; // xyz world position, w size
    static constexpr unsigned RotationAttribute = 9;     // quaternion xyzw
    static constexpr unsigned TintAttribute = 10;        // rgba
    // The frame an instance is turned in (camera for view-aligned, else world or the object).
    static constexpr const char* BasisUniform = "u_ParticleBasis";

    static ShaderSource Source();
    // The instanced vertex stage, for game shaders that only need their own fragment stage; it
    // writes the standard varyings.
    static const std::string& Vertex();
};

} // namespace Engine
