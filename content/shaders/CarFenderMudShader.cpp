/*
 * Supplies the fragment code for fender mud, which cuts the band away by discarding pixels instead
 * of fading them, so what remains is opaque.
 */
#include "content/shaders/CarFenderMudShader.h"

#include "content/shaders/CarSurfaceNoise.h"

namespace Content {
namespace {

// Masks of 0.3 and 0.2 leave about 0.3 to 0.8 of the arch, give or take the ragged offset. Mud
// thins towards both long edges, as the thickness term peaks at UV0.y 0.5. A BaseColor with zero
// alpha selects the built-in brown.
const char* const Fragment = R"(
uniform vec4 BaseColor;
uniform float LeftToRightMask;
uniform float RightToLeftMask;

void main()
{
    vec3 normal = normalize(v_Normal);
    vec2 plane = SurfacePlane(v_WorldPosition, normal) * 9.0;
    float clods = Fbm(plane);
    // A ragged wiped edge rather than a straight cut.
    float ragged = (Fbm(plane * 2.0 + 7.0) - 0.5) * 0.06;
    float along = v_UV0.x + ragged;
    if (along < LeftToRightMask || along > 1.0 - RightToLeftMask)
        discard;
    // Thinner towards the band's outer edge, splashed in clods.
    float thickness = smoothstep(0.0, 0.35, 1.0 - abs(v_UV0.y * 2.0 - 1.0)) * (0.6 + 0.6 * clods);
    if (thickness < 0.25)
        discard;
    vec3 mudColour = BaseColor.a > 0.0 ? BaseColor.rgb : vec3(0.30, 0.22, 0.13);
    vec3 albedo = mudColour * mix(0.6, 1.15, clods);
    o_Color = vec4(ShadeSurface(albedo, 0.0, mix(0.05, 0.3, clods), v_Normal, v_WorldPosition), 1.0);
}
)";

} // namespace

Engine::ShaderSource CarFenderMudShader::Source()
{
    return CarSurfaceShader(Name, Fragment);
}

} // namespace Content
