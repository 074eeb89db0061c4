/*
 * Composes the body paint in one pass: colour, scratches, grime, then water, followed by lighting.
 * The order matters, since grime covers scratches and water darkens and polishes whatever lies
 * beneath it. Paint and scratches share the UV set chosen by ScratchesUV, while the dirt and water
 * mask is read on v_UV0. Bead glints are added after lighting, so shading does not dim them.
 */
#include "content/shaders/CarPaintShader.h"

#include "content/shaders/CarSurfaceNoise.h"

namespace Content {
namespace {

// The channel number is rounded, so 0.9999 still selects v_UV1, and values other than 1 to 3 fall
// back to v_UV0. Noise frays only partly washed areas: at mask red 0 the edge input is at most
// 0.22, below 0.25, and at red 1 it is at least 0.75, which is full. The height term is 1 up to y
// 0.25 and fades to 0 at 1.35. With blotches at 0.5 and DirtLevel 1, dirt is 0.9 high up, while
// low down 1.2 is capped to 0.97.
const char* const Fragment = R"(
uniform vec4 BaseColor;
uniform float BaseMetallic;
uniform float BaseSmoothness;
uniform sampler2D PaintTexture;
uniform sampler2D Mask;
uniform float DirtLevel;
uniform float DirtDistortionNoiseScale;
uniform float WetLevel;
uniform float WaterDropletsVisibility;
uniform float WaterMaskT;
uniform sampler2D ScratchesTexture;
uniform vec4 ScratchesColor;
uniform float ScratchesVisibility;
uniform float ScratchesUVChannel;

vec2 ScratchesUV()
{
    int channel = int(ScratchesUVChannel + 0.5);
    if (channel == 1) return v_UV1;
    if (channel == 2) return v_UV2;
    if (channel == 3) return v_UV3;
    return v_UV0;
}

// Beads of water on a grid of cells: 1 inside a bead, with its highlight in .y.
vec2 Droplet(vec2 p, float t)
{
    vec2 cell = floor(p);
    vec2 f = fract(p);
    vec2 centre = vec2(Hash(cell), Hash(cell + 17.0)) * 0.5 + 0.25;
    float radius = mix(0.14, 0.34, Hash(cell + 5.0));
    float present = step(Hash(cell + 9.0), 0.7);
    float d = length(f - centre) / radius;
    float bead = present * (1.0 - smoothstep(0.8, 1.0, d));
    // The highlight drifts a little as the light catches the water.
    vec2 glint = centre + radius * vec2(-0.35 + 0.1 * t, 0.35);
    float highlight = present * (1.0 - smoothstep(0.0, 0.45, length(f - glint) / radius));
    return vec2(bead, highlight);
}

void main()
{
    vec2 paintUV = ScratchesUV();
    vec3 normal = normalize(v_Normal);
    // The paint texture holds the car's colour in RGB whatever its alpha: the body clears it
    // to the colour with alpha 0 before painting it. Unset, it reads white: BaseColor alone.
    vec3 albedo = BaseColor.rgb * texture(PaintTexture, paintUV).rgb;
    float metallic = BaseMetallic;
    float smoothness = BaseSmoothness;

    vec4 scratches = texture(ScratchesTexture, paintUV);
    albedo = mix(albedo, ScratchesColor.rgb, clamp(scratches.a * ScratchesVisibility, 0.0, 1.0));

    // Dirt: a blotchy film of road grime, heavier low on the car, with a ragged edge where it
    // was washed off.
    vec4 mask = texture(Mask, v_UV0);
    vec2 plane = SurfacePlane(v_WorldPosition, normal) * 5.0 * max(DirtDistortionNoiseScale, 0.01);
    float blotches = Fbm(plane);
    float edge = smoothstep(0.25, 0.75, mask.r + (blotches - 0.5) * 0.5);
    float low = 1.0 - clamp((v_WorldPosition.y - 0.25) / 1.1, 0.0, 1.0);
    float dirt = clamp(edge * DirtLevel * (0.7 + 0.4 * blotches + 0.3 * low), 0.0, 0.97);
    vec3 grime = mix(vec3(0.42, 0.33, 0.22), vec3(0.24, 0.18, 0.11), Fbm(plane * 3.1 + 5.0));
    albedo = mix(albedo, grime, dirt);
    smoothness = mix(smoothness, 0.02, dirt);
    metallic = mix(metallic, 0.0, dirt);

    // Water, where the droplet look is on: wet paint is darker and glossier, beads stand on it.
    float beads = mask.g * WaterDropletsVisibility;
    float wet = clamp(max(beads, WetLevel), 0.0, 1.0);
    albedo *= mix(1.0, 0.72, wet);
    smoothness = mix(smoothness, 0.97, wet);
    vec2 drop = Droplet(SurfacePlane(v_WorldPosition, normal) * 13.0, WaterMaskT);
    albedo *= mix(1.0, 0.55, drop.x * beads);

    vec3 shaded = ShadeSurface(albedo, metallic, smoothness, v_Normal, v_WorldPosition);
    shaded += vec3(0.9) * drop.y * beads;
    o_Color = vec4(shaded, 1.0);
}
)";

} // namespace

Engine::ShaderSource CarPaintShader::Source()
{
    // WetLevel alone darkens and polishes the paint but draws no beads; those need green in Mask
    // and WaterDropletsVisibility above 0. About 70 percent of the droplet cells hold one.
    return CarSurfaceShader(Name, Fragment);
}

} // namespace Content
