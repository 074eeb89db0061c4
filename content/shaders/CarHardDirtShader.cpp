/*
 * Supplies the fragment code for dried dirt, which breaks up patch by patch as Visibility falls,
 * since each texel has its own noise-based threshold.
 */
#include "content/shaders/CarHardDirtShader.h"

#include "content/shaders/CarSurfaceNoise.h"

namespace Content {
namespace {

// The 1.08 and 0.04 widen the range so the ends are exact: Visibility 1 gives a limit of 1.04 and
// keeps everything, 0 gives -0.04 and discards everything. A MudTexture one texel wide is ignored,
// leaving the plain colour.
const char* const Fragment = R"(
uniform vec4 BaseColor;
uniform float Visibility;
uniform sampler2D MudTexture;

void main()
{
    vec3 normal = normalize(v_Normal);
    vec2 plane = SurfacePlane(v_WorldPosition, normal) * 16.0;
    float clods = Fbm(plane);
    float cracks = Fbm(plane * 3.1 + 5.0);
    // Thin crust goes first: a texel stays while its thickness is under the visibility.
    float thickness = clamp(1.0 - clods * 1.15, 0.0, 1.0);
    if (thickness > Visibility * 1.08 - 0.04)
        discard;
    vec3 mud = BaseColor.a > 0.0 ? BaseColor.rgb : vec3(0.33, 0.25, 0.16);
    if (textureSize(MudTexture, 0).x > 1)
        mud *= texture(MudTexture, v_UV0).rgb;
    // Dried and pale on top of the clods, dark in the cracks.
    vec3 albedo = mud * mix(0.55, 1.25, clods) * mix(0.7, 1.0, smoothstep(0.25, 0.45, cracks));
    o_Color = vec4(ShadeSurface(albedo, 0.0, mix(0.02, 0.18, clods), v_Normal, v_WorldPosition), 1.0);
}
)";

} // namespace

// The fragment text uses noise, shading and varyings it does not declare, so it must go through
// CarSurfaceShader.
Engine::ShaderSource CarHardDirtShader::Source()
{
    return CarSurfaceShader(Name, Fragment);
}

} // namespace Content
