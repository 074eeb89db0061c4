/*
 * Supplies the GLSL fragment stage that draws cabin surfaces as a stack of layers, and Source
 * joins it to the shared stages. Dust and then stains change the albedo before lighting; froth is
 * lit on its own and laid over the result. The highlight is added last, so neither dirt nor foam
 * hides it.
 */
#include "content/shaders/CarInteriorShader.h"

#include "content/shaders/CarSurfaceNoise.h"

namespace Content {
namespace {

// SurfaceKind is a float, so it is split at 0.5 and 1.5 rather than compared for equality. Mask
// returns zero for a texture one texel wide, because the white placeholder would otherwise read as
// full dirt, damage and foam. Under a full dirt mask the dust covers 0.22 to 0.67 of the colour,
// and a crumb adds 0.5, clamped to 1. Fbm peaks at 0.9375, so with an empty foam mask the bubble
// term adds at most 0.13, below the 0.15 where froth starts.
const char* const Fragment = R"(
uniform vec4 BaseColor;
uniform float BaseSmoothness;
uniform float SurfaceKind;
uniform sampler2D _DirtMask;
uniform sampler2D _FoamMask;
uniform sampler2D _DamageTexture;
uniform float _Highlight;

// The renderer binds a 1 x 1 white texture for a mask that does not exist yet.
vec4 Mask(sampler2D mask, vec2 uv)
{
    return textureSize(mask, 0).x > 1 ? texture(mask, uv) : vec4(0.0);
}

void main()
{
    vec3 normal = normalize(v_Normal);
    vec2 plane = SurfacePlane(v_WorldPosition, normal);
    float grain = Fbm(plane * 45.0);
    vec3 albedo = BaseColor.rgb;
    float smoothness = BaseSmoothness;
    if (SurfaceKind > 0.5 && SurfaceKind < 1.5) {
        // Woven cloth: a soft pile with faint threads, no pattern that shimmers from afar.
        float pile = Fbm(plane * 160.0);
        albedo *= 0.86 + 0.2 * pile + 0.04 * sin((plane.x + plane.y) * 900.0);
    } else if (SurfaceKind > 1.5) {
        // Rubber mat: ribs across it, a little shine on their tops.
        float rib = smoothstep(0.35, 0.65, abs(fract(plane.x * 28.0) - 0.5) * 2.0);
        albedo *= 0.78 + 0.22 * rib;
        smoothness = mix(smoothness, 0.45, rib);
    } else {
        albedo *= 0.9 + 0.2 * (grain - 0.5);
    }

    // Dust lies in patches with crumbs strewn through it; the wiped edge frays.
    float dirtMask = Mask(_DirtMask, v_UV0).r;
    float patches = smoothstep(0.38, 0.68, Fbm(plane * 4.0 + 7.0) + (grain - 0.5) * 0.3);
    float crumbs = step(0.86, Hash(floor(plane * 180.0))) * step(0.4, Fbm(plane * 9.0 + 2.0));
    float film = 0.22 + 0.45 * patches;
    float dirt = clamp(smoothstep(0.3, 0.7, dirtMask) * (film + 0.5 * crumbs), 0.0, 1.0);
    vec3 dust = mix(vec3(0.55, 0.49, 0.40), vec3(0.33, 0.27, 0.2), Fbm(plane * 20.0) + 0.4 * crumbs);
    albedo = mix(albedo, dust, dirt);
    smoothness = mix(smoothness, 0.05, dirt);

    // Stains and worn spots of the damage decals.
    float damage = Mask(_DamageTexture, v_UV0).a;
    albedo = mix(albedo, mix(vec3(0.2, 0.13, 0.08), vec3(0.09, 0.07, 0.05), grain), clamp(damage, 0.0, 1.0) * 0.9);

    vec3 shaded = ShadeSurface(albedo, 0.0, smoothness, normal, v_WorldPosition);

    // Foam on top: thick in the middle of a sprayed patch, torn into clumps at its edge.
    float bubbles = Fbm(plane * 60.0);
    float clumps = Fbm(plane * 4.0 + 3.0);
    float cover = smoothstep(0.15, 0.55, Mask(_FoamMask, v_UV0).r * (0.7 + 0.6 * clumps) + (bubbles - 0.5) * 0.3);
    vec3 froth = ShadeSurface(vec3(0.95, 0.97, 1.0) * mix(0.8, 1.0, bubbles), 0.0, 0.55, normal, v_WorldPosition);
    shaded = mix(shaded, froth, cover * 0.95);

    // Picked surfaces glow warm at their edges.
    vec3 view = normalize(u_CameraPosition - v_WorldPosition);
    float rim = pow(1.0 - clamp(abs(dot(view, normal)), 0.0, 1.0), 2.0);
    shaded += vec3(1.0, 0.78, 0.25) * _Highlight * (0.12 + 0.55 * rim);
    o_Color = vec4(shaded, 1.0);
}
)";

} // namespace

Engine::ShaderSource CarInteriorShader::Source()
{
    // Fragment calls Fbm, Hash and SurfacePlane without defining them, so it has to come after the
    // helper text, which CarSurfaceShader places in front of it.
    return CarSurfaceShader(Name, Fragment);
}

} // namespace Content
