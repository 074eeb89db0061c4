/*
 * Shades a lamp lens by blending from a glossy, faceted look to a dull haze, then applying water.
 * The output is opaque: the reflector is noise in the albedo, not geometry seen through the lens.
 */
#include "content/shaders/CarLightShader.h"

#include "content/shaders/CarSurfaceNoise.h"

namespace Content {
namespace {

// With MattedLevel 1 and grain 0.5 the film is 0.95, which pulls smoothness from 0.97 down to
// about 0.16. Water comes after the film, so even a fully matted lens shines when wet: 0.12 rises
// to about 0.81.
const char* const Fragment = R"(
uniform vec4 BaseColor;
uniform float MattedLevel;
uniform float Wet_Level;

void main()
{
    vec3 normal = normalize(v_Normal);
    vec2 plane = SurfacePlane(v_WorldPosition, normal) * 18.0;
    float grain = Fbm(plane);
    // A clear lens shows its chrome reflector through it: bright, faceted, tinted by the lens.
    float facets = 0.85 + 0.3 * Fbm(plane * 0.35 + 5.0);
    vec3 albedo = min(BaseColor.rgb * facets * 1.2 + vec3(0.0, 0.02, 0.06), vec3(1.0));
    float metallic = 0.05;
    float smoothness = 0.97;

    // Oxidised plastic: a cloudy, yellow-brown film that hides the reflector.
    float film = clamp(MattedLevel * (0.8 + 0.3 * grain), 0.0, 1.0);
    vec3 haze = mix(vec3(0.70, 0.60, 0.38), vec3(0.55, 0.46, 0.28), grain);
    albedo = mix(albedo, haze, film * 0.9);
    metallic = mix(metallic, 0.0, film);
    smoothness = mix(smoothness, 0.12, film);

    albedo *= mix(1.0, 0.8, Wet_Level);
    smoothness = mix(smoothness, 0.98, Wet_Level * 0.8);
    o_Color = vec4(ShadeSurface(albedo, metallic, smoothness, v_Normal, v_WorldPosition), 1.0);
}
)";

} // namespace

Engine::ShaderSource CarLightShader::Source()
{
    return CarSurfaceShader(Name, Fragment);
}

} // namespace Content
