/*
 * Assembles the GLSL for instanced particles from the built-in shaders' shared text and the stages
 * written here. The vertex stage places each mesh vertex by its instance's values; the fragment
 * stage colours it. Vertex and Source share VertexText, so both give the same vertex stage.
 */
#include "engine/render/ParticleShader.h"

#include "engine/render/BuiltInShaders.h"

namespace Engine {
namespace {

// Built on first use: the interface text lives in another file's statics.
const std::string& VertexText()
{
    // Rotate expects a unit quaternion. Size is applied before the rotation and basis, and the
    // instance position is added last, so turning a particle leaves its mesh origin in place.
    // Locations 8 to 10 must match the attribute slots in the header.
    static const std::string text = BuiltInShaders::VertexInterface() + R"(
layout(location = 8) in vec4 a_InstancePositionSize;
layout(location = 9) in vec4 a_InstanceRotation;
layout(location = 10) in vec4 a_InstanceColor;

uniform mat4 u_View;
uniform mat4 u_Projection;
uniform mat3 u_ParticleBasis;

vec3 Rotate(vec4 q, vec3 v)
{
    vec3 t = 2.0 * cross(q.xyz, v);
    return v + q.w * t + cross(q.xyz, t);
}

void main()
{
    vec3 offset = u_ParticleBasis * Rotate(a_InstanceRotation, a_Position * a_InstancePositionSize.w);
    vec3 world = a_InstancePositionSize.xyz + offset;
    v_WorldPosition = world;
    v_Normal = u_ParticleBasis * Rotate(a_InstanceRotation, a_Normal);
    v_Color = a_Color * a_InstanceColor;
    v_UV0 = a_UV0;
    v_UV1 = a_UV1;
    v_UV2 = a_UV2;
    v_UV3 = a_UV3;
    gl_Position = u_Projection * u_View * vec4(world, 1.0);
}
)";
    return text;
}

// The cutoff tests alpha after the tint and vertex colour are multiplied in. A _Highlight of 1
// mixes in 60% of the highlight colour, so some shading still shows.
const std::string FragmentBody = R"(
uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;
uniform float _Lit;
uniform float _Cutoff;
uniform float _Highlight;

void main()
{
    vec4 base = _BaseColor * texture(_BaseMap, v_UV0) * v_Color;
    if (base.a < _Cutoff)
        discard;
    vec3 rgb = _Lit > 0.5 ? ShadeSurface(base.rgb, 0.0, 0.2, v_Normal, v_WorldPosition) : base.rgb;
    rgb = mix(rgb, vec3(1.0, 0.85, 0.25), 0.6 * clamp(_Highlight, 0.0, 1.0));
    o_Color = vec4(rgb, base.a);
}
)";

} // namespace

const std::string& ParticleShader::Vertex()
{
    return VertexText();
}

ShaderSource ParticleShader::Source()
{
    return {ShaderLibrary::Particles, VertexText(), BuiltInShaders::FragmentPrelude() + FragmentBody};
}

} // namespace Engine
