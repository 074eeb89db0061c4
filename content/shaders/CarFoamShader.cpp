/*
 * Supplies the fragment code for the foam, which turns the sprayed mask and two sizes of noise
 * into an opacity, then shades the result as bubbles.
 */
#include "content/shaders/CarFoamShader.h"

#include "content/shaders/CarSurfaceNoise.h"

namespace Content {
namespace {

// With noise in 0 to 1, an unsprayed texel reaches at most 0.15, where the smoothstep is still
// zero, so it is discarded. A full mask with both noises at 0.5 gives 1.0, hence full cover and an
// alpha of 0.96. A NormalMapNoiseScale of zero or less falls back to 300.
const char* const Fragment = R"(
uniform sampler2D FoamMask;
uniform vec4 FoamColorA;
uniform vec4 FoamColorB;
uniform sampler2D FoamTexture;
uniform float NormalMapNoiseScale;

void main()
{
    vec3 normal = normalize(v_Normal);
    // Bubbles a few millimetres across at the default scale of 300.
    float scale = (NormalMapNoiseScale > 0.0 ? NormalMapNoiseScale : 300.0) * 0.2;
    vec2 plane = SurfacePlane(v_WorldPosition, normal) * scale;
    float bubbles = Fbm(plane);
    float clumps = Fbm(plane * 0.08 + 3.0);
    float foam = texture(FoamMask, v_UV0).r;
    // Thick in the middle of a sprayed patch, torn into clumps at its edge.
    float cover = smoothstep(0.15, 0.55, foam * (0.7 + 0.6 * clumps) + (bubbles - 0.5) * 0.3);
    if (cover < 0.02)
        discard;
    vec3 colour = mix(FoamColorA.rgb, FoamColorB.rgb, smoothstep(0.35, 0.8, clumps)) * texture(FoamTexture, v_UV0).rgb;
    // Bubble walls catch the light, their hollows stay in shade.
    vec3 bumped = normalize(normal + 0.35 * vec3(bubbles - 0.5, Fbm(plane + 11.0) - 0.5, bubbles - 0.5));
    vec3 shaded = ShadeSurface(colour * mix(0.8, 1.0, bubbles), 0.0, 0.55, bumped, v_WorldPosition);
    o_Color = vec4(shaded, cover * 0.96);
}
)";

} // namespace

Engine::ShaderSource CarFoamShader::Source()
{
    return CarSurfaceShader(Name, Fragment);
}

} // namespace Content
