#include "content/shaders/CarLightShader.h"

#include "content/shaders/CarSurfaceNoise.h"

namespace Content {
namespace {

const char* const Fragment = R"(
uniform vec4 BaseColor;
uniform float MattedLevel;
uniform float Wet_Level;

void main()
{
    vec3 normal = normalize(v_Normal);
    vec2 plane = SurfacePlane(v_WorldPosition, normal) * 18.0;
    float grain = Fbm(plane);
    // A clear lens shows its reflector: bright, faceted, tinted by the lens colour.
    float facets = 0.75 + 0.25 * Fbm(plane * 0.35 + 5.0);
    vec3 albedo = BaseColor.rgb * facets;
    float smoothness = 0.95;

    // Oxidised plastic: a cloudy, yellowed film that hides the reflector.
    float film = clamp(MattedLevel * (0.75 + 0.35 * grain), 0.0, 1.0);
    vec3 haze = mix(vec3(0.80, 0.76, 0.62), vec3(0.66, 0.60, 0.45), grain);
    albedo = mix(albedo, haze, film * 0.85);
    smoothness = mix(smoothness, 0.18, film);

    albedo *= mix(1.0, 0.8, Wet_Level);
    smoothness = mix(smoothness, 0.98, Wet_Level * 0.8);
    o_Color = vec4(ShadeSurface(albedo, 0.1, smoothness, v_Normal, v_WorldPosition), 1.0);
}
)";

} // namespace

Engine::ShaderSource CarLightShader::Source()
{
    return CarSurfaceShader(Name, Fragment);
}

} // namespace Content
