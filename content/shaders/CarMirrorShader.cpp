/*
 * Shades mirror glass without sampling any reflection: the normal's height picks between a darker
 * ground and a brighter sky. Grime and then cleaner modify that colour before a single lighting
 * call.
 */
#include "content/shaders/CarMirrorShader.h"

#include "content/shaders/CarSurfaceNoise.h"

namespace Content {
namespace {

// An upright pane (normal.y 0) with mid noise gets a sky value of about 0.26, brightening
// BaseColor by about 1.16. The runs sample noise at 3.0 across and 0.4 along the plane, so on
// upright glass they stretch vertically. They affect only the colour; WetLevel raises the gloss
// over the whole pane.
const char* const Fragment = R"(
uniform vec4 BaseColor;
uniform float DirtLevel;
uniform float WetLevel;

void main()
{
    vec3 normal = normalize(v_Normal);
    vec2 plane = SurfacePlane(v_WorldPosition, normal) * 22.0;
    float grain = Fbm(plane);
    // The glass mirrors a pale sky over a darker ground.
    float sky = smoothstep(-0.3, 0.6, normal.y + (Fbm(plane * 0.2) - 0.5) * 0.6);
    // Lit mostly as a pale surface: the garage gives a metal too little to reflect.
    vec3 albedo = min(BaseColor.rgb * mix(1.0, 1.6, sky), vec3(1.0));
    float metallic = 0.3;
    float smoothness = 0.97;

    float grime = clamp(DirtLevel * (0.7 + 0.4 * grain), 0.0, 1.0);
    albedo = mix(albedo, mix(vec3(0.36, 0.32, 0.26), vec3(0.24, 0.21, 0.17), grain), grime * 0.9);
    metallic = mix(metallic, 0.1, grime);
    smoothness = mix(smoothness, 0.2, grime);

    // Cleaner beads and runs down the glass.
    float runs = smoothstep(0.55, 0.75, Fbm(vec2(plane.x * 3.0, plane.y * 0.4)));
    albedo = mix(albedo, albedo * 0.8 + vec3(0.08, 0.1, 0.12), WetLevel * runs);
    smoothness = mix(smoothness, 0.98, WetLevel);
    o_Color = vec4(ShadeSurface(albedo, metallic, smoothness, v_Normal, v_WorldPosition), 1.0);
}
)";

} // namespace

Engine::ShaderSource CarMirrorShader::Source()
{
    return CarSurfaceShader(Name, Fragment);
}

} // namespace Content
