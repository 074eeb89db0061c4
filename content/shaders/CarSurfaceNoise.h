#pragma once
// GLSL helpers the car's element shaders share: hashes, value noise, a four-octave sum, and a
// planar projection of the world position chosen by the surface normal (patterns keep their
// size across parts and UV islands).
#include "engine/render/ShaderLibrary.h"

#include <string>

namespace Content {

inline constexpr const char* CarSurfaceNoiseGlsl = R"(
float Hash(vec2 p)
{
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

float ValueNoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), f.x), f.y);
}

float Fbm(vec2 p)
{
    float sum = 0.0;
    float amplitude = 0.5;
    for (int i = 0; i < 4; ++i) {
        sum += amplitude * ValueNoise(p);
        p = p * 2.03 + vec2(17.0, 9.0);
        amplitude *= 0.5;
    }
    return sum;
}

vec2 SurfacePlane(vec3 worldPosition, vec3 normal)
{
    vec3 n = abs(normal);
    if (n.x > n.y && n.x > n.z) return worldPosition.zy;
    if (n.y > n.z) return worldPosition.xz;
    return worldPosition.xy;
}
)";

// A car element's shader: the standard vertex stage, the lit prelude, these helpers, then its own fragment.
inline Engine::ShaderSource CarSurfaceShader(const char* name, const char* fragment)
{
    return {name, Engine::ShaderLibrary::StandardVertexSource(),
            Engine::ShaderLibrary::FragmentPrelude() + CarSurfaceNoiseGlsl + fragment};
}

} // namespace Content
