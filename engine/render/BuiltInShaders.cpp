#include "engine/render/BuiltInShaders.h"

#include "engine/render/ParticleShader.h"

namespace Engine {
namespace {

// Version, the vertex attributes and the varyings every vertex stage of ours writes.
const std::string VertexInterfaceText = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Tangent;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec2 a_UV0;
layout(location = 5) in vec2 a_UV1;
layout(location = 6) in vec2 a_UV2;
layout(location = 7) in vec2 a_UV3;

out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec4 v_Color;
out vec2 v_UV0;
out vec2 v_UV1;
out vec2 v_UV2;
out vec2 v_UV3;
)";

const std::string StandardVertexText = VertexInterfaceText + R"(
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Projection;
uniform mat3 u_NormalMatrix;

void main()
{
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    v_Color = a_Color;
    v_UV0 = a_UV0;
    v_UV1 = a_UV1;
    v_UV2 = a_UV2;
    v_UV3 = a_UV3;
    gl_Position = u_Projection * u_View * world;
}
)";

// Shared by the lit shaders: a few directional lights, ambient, and a smoothness-driven
// specular term whose colour follows the metallic value.
const std::string LightingText = R"(
uniform vec3 u_CameraPosition;
uniform int u_LightCount;
uniform vec3 u_LightDirection[4];
uniform vec3 u_LightColor[4];
uniform vec3 u_AmbientColor;

vec3 ShadeSurface(vec3 albedo, float metallic, float smoothness, vec3 normal, vec3 worldPosition)
{
    vec3 n = normalize(gl_FrontFacing ? normal : -normal);
    vec3 toEye = normalize(u_CameraPosition - worldPosition);
    vec3 diffuseColor = albedo * (1.0 - metallic);
    vec3 specularColor = mix(vec3(0.04), albedo, metallic);
    float shininess = exp2(10.0 * smoothness + 1.0);
    vec3 result = u_AmbientColor * (diffuseColor + specularColor * 0.5);
    for (int i = 0; i < 4; ++i) {
        if (i >= u_LightCount)
            break;
        vec3 toLight = normalize(-u_LightDirection[i]);
        float lambert = max(dot(n, toLight), 0.0);
        vec3 halfway = normalize(toLight + toEye);
        float specular = pow(max(dot(n, halfway), 0.0), shininess) * (shininess + 8.0) / 25.0;
        result += u_LightColor[i] * lambert * (diffuseColor + specularColor * specular);
    }
    return result;
}
)";

const std::string FragmentHeader = R"(#version 300 es
precision highp float;
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec4 v_Color;
in vec2 v_UV0;
in vec2 v_UV1;
in vec2 v_UV2;
in vec2 v_UV3;
out vec4 o_Color;
)";

const std::string LitFragment = FragmentHeader + LightingText + R"(
uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;
uniform float _Metallic;
uniform float _Smoothness;

void main()
{
    vec4 base = _BaseColor * texture(_BaseMap, v_UV0);
    o_Color = vec4(ShadeSurface(base.rgb, _Metallic, _Smoothness, v_Normal, v_WorldPosition), base.a);
}
)";

const std::string UnlitFragment = FragmentHeader + R"(
uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;

void main()
{
    // Vertex colours tint (white when the mesh has none): sprites, text, particles.
    o_Color = _BaseColor * texture(_BaseMap, v_UV0) * v_Color;
}
)";

// Coverage of a paint mask as seen on screen: every drawn pixel is red; green marks the
// "done" pixels. _Channel weights (0 or 1 per RGBA) select the mask channels; a channel counts
// as set at 0.5 and above. Without inversion a pixel is done where all selected channels are
// set; with _InvertMask 2.0 where none of them is.
const std::string MaskCoverageFragment = FragmentHeader + R"(
uniform sampler2D _Mask;
uniform float _InvertMask;
uniform vec4 _Channel;

void main()
{
    vec4 selected = step(vec4(0.5), texture(_Mask, v_UV0)) * step(vec4(0.5), _Channel);
    float setCount = dot(selected, vec4(1.0));
    float wanted = dot(step(vec4(0.5), _Channel), vec4(1.0));
    float done = _InvertMask > 1.0 ? (setCount < 0.5 ? 1.0 : 0.0) : (setCount > wanted - 0.5 ? 1.0 : 0.0);
    o_Color = vec4(1.0, done, 0.0, 1.0);
}
)";

} // namespace

const std::string& BuiltInShaders::StandardVertex()
{
    return StandardVertexText;
}

const std::string& BuiltInShaders::VertexInterface()
{
    return VertexInterfaceText;
}

std::string BuiltInShaders::FragmentPrelude()
{
    return FragmentHeader + LightingText;
}

std::vector<ShaderSource> BuiltInShaders::All()
{
    return {
        {ShaderLibrary::Lit, StandardVertexText, LitFragment},
        {ShaderLibrary::Unlit, StandardVertexText, UnlitFragment},
        {ShaderLibrary::MaskCoverage, StandardVertexText, MaskCoverageFragment},
        ParticleShader::Source(),
    };
}

} // namespace Engine
