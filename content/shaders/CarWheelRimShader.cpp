/*
 * Shades a rim in three steps over the bare metal: an overall dust film, mud from a mask, then
 * water. Because water comes last, it darkens and polishes dust and mud as well as metal.
 */
#include "content/shaders/CarWheelRimShader.h"

#include "content/shaders/CarSurfaceNoise.h"

namespace Content {
namespace {

// DirtLevel does not affect the mud, so both have to reach zero before bare metal shows. Grain
// shifts the mud mask by at most 0.2: red 0 stays below the 0.3 threshold and gives none, while
// red 1 stays above 0.7 and gives full cover.
const char* const Fragment = R"(
uniform vec4 BaseColor;
uniform float BaseMetallic;
uniform float BaseSmoothness;
uniform float DirtLevel;
uniform float WetLevel;
uniform sampler2D MudMask;

void main()
{
    vec3 normal = normalize(v_Normal);
    vec2 plane = SurfacePlane(v_WorldPosition, normal) * 14.0;
    float grain = Fbm(plane);
    vec3 albedo = BaseColor.rgb;
    float metallic = BaseMetallic;
    float smoothness = BaseSmoothness;

    // Brake dust and grime dull the metal as a whole.
    float dust = clamp(DirtLevel * (0.65 + 0.35 * grain), 0.0, 1.0);
    albedo = mix(albedo, mix(vec3(0.27, 0.23, 0.19), vec3(0.17, 0.14, 0.11), grain), dust * 0.85);
    metallic = mix(metallic, 0.05, dust);
    smoothness = mix(smoothness, 0.15, dust);

    // Mud caked in the holes, thick and matt; brushed spots show the metal again.
    float mud = smoothstep(0.3, 0.7, texture(MudMask, v_UV0).r + (grain - 0.5) * 0.4);
    albedo = mix(albedo, mix(vec3(0.23, 0.16, 0.09), vec3(0.15, 0.10, 0.06), Fbm(plane * 2.7)), mud);
    metallic = mix(metallic, 0.0, mud);
    smoothness = mix(smoothness, 0.05, mud);

    albedo *= mix(1.0, 0.7, WetLevel);
    smoothness = mix(smoothness, 0.95, WetLevel);
    o_Color = vec4(ShadeSurface(albedo, metallic, smoothness, v_Normal, v_WorldPosition), 1.0);
}
)";

} // namespace

Engine::ShaderSource CarWheelRimShader::Source()
{
    return CarSurfaceShader(Name, Fragment);
}

} // namespace Content
