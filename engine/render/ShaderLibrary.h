#pragma once
// GLSL ES 3.00 sources by shader name. Materials name their shader; the GLES backend compiles
// a shader the first time something is drawn with it. The game registers its own shaders next
// to the built-in ones (Register), usually built on StandardVertexSource and FragmentPrelude.
//
// Conventions every shader follows:
// - attributes: layout(location = 0) a_Position, 1 a_Normal, 2 a_Tangent (vec4), 3 a_Color,
//   4..7 a_UV0..a_UV3; instanced particle shaders add 8..10 (see ParticleShader.h);
// - varyings from the standard vertex stage: v_WorldPosition, v_Normal (world), v_Color,
//   v_UV0..v_UV3;
// - per-draw uniforms: u_Model, u_View, u_Projection (mat4), u_NormalMatrix (mat3),
//   u_CameraPosition (vec3), lights: u_LightCount (int), u_LightDirection[4] (direction the
//   light travels), u_LightColor[4] (colour times intensity), u_AmbientColor (vec3);
// - every other uniform is a material property of the same name: float, vec4 (colours and
//   vectors), sampler2D (textures; unset textures read white).
#include <string>
#include <unordered_map>

namespace Engine {

struct ShaderSource {
    std::string Name;
    std::string Vertex;
    std::string Fragment;
};

class ShaderLibrary {
public:
    static constexpr const char* Lit = "Lit";           // _BaseColor, _BaseMap, _Metallic, _Smoothness
    static constexpr const char* Unlit = "Unlit";       // _BaseColor, _BaseMap, times vertex colour
    static constexpr const char* MaskCoverage = "MaskCoverage"; // _Mask, _InvertMask, _Channel
    static constexpr const char* Particles = "Particles"; // instanced particles, see ParticleShader.h

    // Starts with the built-in shaders.
    ShaderLibrary();

    // Replaces a shader of the same name.
    void Register(ShaderSource source);
    const ShaderSource* Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return Find(name) != nullptr; }
    // Bumped by every Register, so compiled programs of replaced sources are rebuilt.
    int Version() const { return _version; }

    // The vertex stage the built-in shaders share, for game shaders that only need their own
    // fragment stage.
    static const std::string& StandardVertexSource();
    // Start of a fragment stage: version, precision, the varyings above, `out vec4 o_Color`
    // and ShadeSurface(albedo, metallic, smoothness, normal, worldPosition) with the lights.
    static std::string FragmentPrelude();

private:
    std::unordered_map<std::string, ShaderSource> _sources;
    int _version = 0;
};

} // namespace Engine
