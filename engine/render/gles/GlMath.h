#pragma once
// Engine matrices to the column-major float arrays GL takes.
#include "engine/core/Matrix4x4.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Engine {

using GlMat4 = std::array<float, 16>;
using GlMat3 = std::array<float, 9>;

inline GlMat4 ToGl(const Matrix4x4& m)
{
    GlMat4 out{};
    std::copy(std::begin(m.m), std::end(m.m), out.begin());
    return out;
}

// Inverse transpose of the model's upper 3x3, so normals stay perpendicular under
// non-uniform scale; a singular matrix falls back to the plain 3x3.
inline GlMat3 NormalMatrix(const Matrix4x4& m)
{
    float a = m(0, 0), b = m(0, 1), c = m(0, 2);
    float d = m(1, 0), e = m(1, 1), f = m(1, 2);
    float g = m(2, 0), h = m(2, 1), i = m(2, 2);
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float D = -(b * i - c * h), E = a * i - c * g, F = -(a * h - b * g);
    float G = b * f - c * e, H = -(a * f - c * d), I = a * e - b * d;
    float det = a * A + b * B + c * C;
    GlMat3 out{};
    if (det > -1e-12f && det < 1e-12f) {
        // Column-major 3x3 of the matrix itself.
        out = {a, d, g, b, e, h, c, f, i};
        return out;
    }
    float s = 1.0f / det;
    // The inverse transposed is the cofactor matrix (rows A B C, D E F, G H I) over det.
    out = {A * s, D * s, G * s, B * s, E * s, H * s, C * s, F * s, I * s};
    return out;
}

} // namespace Engine
