#pragma once
// A closed, car-sized body for the benchmarks: a rounded box 4.5 x 1.4 x 1.8 m built from six
// subdivided faces, each its own UV island in a 3 x 2 atlas (so every face border is a seam).
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cmath>
#include <cstdint>
#include <vector>

struct CarSizedMesh {
    std::vector<Engine::Vector3> positions;
    std::vector<Engine::Vector2> uvs;
    std::vector<uint32_t> indices;

    // n x n quads a face: 6 x 2 x n^2 triangles (n = 41 gives 20172).
    explicit CarSizedMesh(int n = 41)
    {
        using Engine::Vector2;
        using Engine::Vector3;
        const Vector3 half(2.25f, 0.7f, 0.9f);
        const Vector3 axes[6][3] = {
            // normal, u axis, v axis
            {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
            {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
            {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
        };
        for (int face = 0; face < 6; ++face) {
            const Vector3 normal = axes[face][0], uAxis = axes[face][1], vAxis = axes[face][2];
            const float tileX = static_cast<float>(face % 3) / 3.0f, tileY = static_cast<float>(face / 3) / 2.0f;
            const uint32_t base = static_cast<uint32_t>(positions.size());
            for (int j = 0; j <= n; ++j) {
                for (int i = 0; i <= n; ++i) {
                    const float s = static_cast<float>(i) / n * 2.0f - 1.0f;
                    const float t = static_cast<float>(j) / n * 2.0f - 1.0f;
                    // Cube point pushed towards a sphere, then stretched to the body's size.
                    const Vector3 cube = normal + uAxis * s + vAxis * t;
                    const Vector3 round = cube.normalized();
                    const Vector3 blend = cube * 0.6f + round * 0.4f * std::sqrt(3.0f);
                    positions.push_back(Vector3::Scale(blend, half) * (1.0f / 1.3f));
                    uvs.push_back(Vector2(tileX + (0.01f + 0.98f * (s + 1) / 2) / 3.0f, tileY + (0.01f + 0.98f * (t + 1) / 2) / 2.0f));
                }
            }
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    const uint32_t a = base + j * (n + 1) + i, b = a + 1, c = a + (n + 1), d = c + 1;
                    indices.insert(indices.end(), {a, c, b, b, c, d});
                }
            }
        }
    }
};
