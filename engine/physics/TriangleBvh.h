#pragma once
// Bounding-volume hierarchy over a triangle list, for casts against mesh colliders. Built once
// from positions and triangle indices; queries run in the mesh's own space.
#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Intersections.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

struct BvhHit {
    ShapeHit shape;
    int triangle = -1; // index into the triangle list it was built from
};

class TriangleBvh {
public:
    TriangleBvh() = default;
    // Indices hold three vertex indices per triangle; out-of-range triangles are skipped.
    TriangleBvh(std::span<const Vector3> positions, std::span<const uint32_t> indices);

    bool empty() const { return _nodes.empty(); }
    int triangleCount() const { return static_cast<int>(_triangles.size()); }
    const Bounds& bounds() const { return _bounds; }

    // Nearest hit along origin + dir x t, t in [0, tMax]; front faces only when frontOnly.
    std::optional<BvhHit> Raycast(Vector3 origin, Vector3 dir, float tMax, bool frontOnly = true) const;
    // dir must be unit length.
    std::optional<BvhHit> SphereCast(Vector3 origin, Vector3 dir, float radius, float tMax, bool frontOnly = true) const;
    // True when some triangle comes within radius of center.
    bool OverlapsSphere(Vector3 center, float radius) const;

private:
    struct Triangle {
        Vector3 a, b, c;
        int source = 0;
    };
    struct Node {
        Vector3 min, max;
        int first = 0;  // leaf: first triangle; inner: index of the second child
        int count = 0;  // leaf: triangle count; inner: 0 (first child follows the node)
    };

    int Build(int first, int count, std::vector<Vector3>& centroids);
    template <typename Visit>
    void Walk(Vector3 origin, Vector3 invDir, float& tMax, Visit&& visit, float grow) const;

    std::vector<Triangle> _triangles;
    std::vector<Node> _nodes;
    Bounds _bounds;
};

} // namespace Engine
