#include "content/shaders/CarPaintShader.h"

namespace Content {
namespace {

const char* const Fragment = R"(
uniform vec4 BaseColor;
uniform float BaseMetallic;
uniform float BaseSmoothness;
uniform sampler2D PaintTexture;
uniform sampler2D Mask;
uniform float DirtLevel;
uniform vec4 DirtColor;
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

float Noise(vec2 p)
{
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

void main()
{
    vec2 paintUV = ScratchesUV();
    // The paint texture holds the car's colour in RGB whatever its alpha: the body clears it
    // to the colour with alpha 0 before painting it. Unset, it reads white: BaseColor alone.
    vec3 albedo = BaseColor.rgb * texture(PaintTexture, paintUV).rgb;
    float metallic = BaseMetallic;
    float smoothness = BaseSmoothness;

    vec4 scratches = texture(ScratchesTexture, paintUV);
    albedo = mix(albedo, ScratchesColor.rgb, clamp(scratches.a * ScratchesVisibility, 0.0, 1.0));

    vec4 mask = texture(Mask, v_UV0);
    float grain = mix(1.0, 0.75 + 0.5 * Noise(floor(v_UV0 * 256.0 * max(DirtDistortionNoiseScale, 0.01))), 0.5);
    float dirt = clamp(mask.r * DirtLevel * grain, 0.0, 1.0);
    albedo = mix(albedo, DirtColor.rgb, dirt);
    smoothness = mix(smoothness, 0.1, dirt);
    metallic = mix(metallic, 0.0, dirt);

    float ripple = 0.5 + 0.5 * sin(6.2831853 * (WaterMaskT + v_UV0.x * 8.0 + v_UV0.y * 5.0));
    float water = clamp(max(mask.g * WaterDropletsVisibility * mix(0.7, 1.0, ripple), WetLevel), 0.0, 1.0);
    albedo *= mix(1.0, 0.7, water);
    smoothness = mix(smoothness, 0.95, water);

    o_Color = vec4(ShadeSurface(albedo, metallic, smoothness, v_Normal, v_WorldPosition), 1.0);
}
)";

} // namespace

Engine::ShaderSource CarPaintShader::Source()
{
    return {Name, Engine::ShaderLibrary::StandardVertexSource(), Engine::ShaderLibrary::FragmentPrelude() + Fragment};
}

} // namespace Content
