#pragma once
// Small helpers for generating geometry at millimetre scale: a normalize that keeps the
// normals of small faces (the engine's normalized() gives zero below a length of 1e-5), an
// edge-to-edge smooth step, and grouping of points that lie at exactly the same place.
#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

namespace Content::Cars {

inline Engine::Vector3 Unit(Engine::Vector3 v)
{
    const float length = std::sqrt(v.sqrMagnitude());
    return length > 1e-20f ? v / length : Engine::Vector3::zero();
}

// 0 at e0, 1 at e1, smooth between (e1 may lie below e0).
inline float SmoothEdge(float e0, float e1, float x)
{
    const float t = Engine::Mathf::Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// Calls visit(indices) once for every set of points at exactly the same place, in a fixed
// order (sorted by coordinates), so results never depend on anything but the points.
template <typename Visit>
void ForEachSamePlace(const std::vector<Engine::Vector3>& points, Visit&& visit)
{
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&points](std::size_t a, std::size_t b) {
        const Engine::Vector3 &p = points[a], &q = points[b];
        if (p.x != q.x)
            return p.x < q.x;
        if (p.y != q.y)
            return p.y < q.y;
        if (p.z != q.z)
            return p.z < q.z;
        return a < b;
    });
    for (std::size_t start = 0; start < order.size();) {
        std::size_t end = start + 1;
        const Engine::Vector3 p = points[order[start]];
        while (end < order.size() && points[order[end]].x == p.x && points[order[end]].y == p.y && points[order[end]].z == p.z)
            ++end;
        visit(std::span<const std::size_t>(order.data() + start, end - start));
        start = end;
    }
}

} // namespace Content::Cars
