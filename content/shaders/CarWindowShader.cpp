/*
 * Shades window glass and, unlike the opaque car shaders beside it, writes a varying alpha, so the
 * pane needs blending to be seen through. Dust and cleaner each change the opacity as well as the
 * colour.
 */
#include "content/shaders/CarWindowShader.h"

#include "content/shaders/CarSurfaceNoise.h"

namespace Content {
namespace {

// Cleaner can raise alpha but not lower it: clear glass at 0.4 becomes 0.7 when fully wet, while
// dusty glass at 0.88 keeps its value. WetMask is inverted, so red 1 means dry, and with
// _HighlightVisibility at 0 wet areas look the same as dry ones.
const char* const Fragment = R"(
uniform vec4 BaseColor;
uniform sampler2D DirtMask;
uniform sampler2D WetMask;
uniform float _HighlightVisibility;

void main()
{
    vec3 normal = normalize(v_Normal);
    vec2 plane = SurfacePlane(v_WorldPosition, normal) * 16.0;
    float grain = Fbm(plane);
    vec3 albedo = BaseColor.rgb;
    float alpha = BaseColor.a;
    float smoothness = 0.96;

    // Dust and dried water spots: opaque, pale and matt.
    float spots = smoothstep(0.45, 0.7, Fbm(plane * 2.3 + 7.0));
    float dirt = smoothstep(0.25, 0.65, texture(DirtMask, v_UV0).r + (grain - 0.5) * 0.35);
    vec3 dust = mix(vec3(0.52, 0.48, 0.42), vec3(0.66, 0.63, 0.57), spots);
    albedo = mix(albedo, dust, dirt * 0.9);
    alpha = mix(alpha, 0.88, dirt);
    smoothness = mix(smoothness, 0.22, dirt);

    // Cleaner sprayed on: a bluish sheen, only shown while the highlight is on.
    float wet = (1.0 - texture(WetMask, v_UV0).r) * _HighlightVisibility;
    albedo = mix(albedo, vec3(0.35, 0.62, 0.85), wet * 0.55);
    alpha = mix(alpha, max(alpha, 0.7), wet);
    smoothness = mix(smoothness, 0.99, wet);
    o_Color = vec4(ShadeSurface(albedo, 0.1, smoothness, v_Normal, v_WorldPosition), alpha);
}
)";

} // namespace

Engine::ShaderSource CarWindowShader::Source()
{
    return CarSurfaceShader(Name, Fragment);
}

} // namespace Content
