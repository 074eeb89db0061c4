/*
 * Sorts triangles into a binary tree of boxes so that queries can discard whole groups at once.
 * The constructor copies the usable triangles, and Build() reorders them so that each node covers
 * one contiguous run. Nodes sit in depth-first order: an inner node's first child directly follows
 * it, and the index of the second is stored in `first`. Raycast() and SphereCast() share Walk(),
 * whose visitor lowers the distance limit with each hit; OverlapsSphere() does its own walk and
 * stops at the first triangle in reach.
 */
#include "engine/physics/TriangleBvh.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr int kLeafSize = 4;

// Slab test of a ray against a box; true when it enters before tMax (entry in `enter`).
bool RayHitsBox(Vector3 origin, Vector3 invDir, Vector3 lo, Vector3 hi, float tMax, float& enter)
{
    // Starting at 0 rejects boxes behind the origin and gives an entry of 0 when the origin is
    // inside. For origin 0, inverse direction 0.5 and a slab from 4 to 6, the ray is inside from t
    // = 2 to 3.
    float tNear = 0.0f;
    float tFar = tMax;
    for (int axis = 0; axis < 3; ++axis) {
        float t0 = (lo[axis] - origin[axis]) * invDir[axis];
        float t1 = (hi[axis] - origin[axis]) * invDir[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        // NaN from 0 x inf (origin on a slab face of a parallel ray) keeps the old bound.
        tNear = t0 > tNear ? t0 : tNear;
        tFar = t1 < tFar ? t1 : tFar;
        if (tNear > tFar)
            return false;
    }
    enter = tNear;
    return true;
}

Vector3 Inverse(Vector3 d)
{
    // The comparison also catches -0, so a zero component is never divided by. The sign of the
    // infinity does not matter, as the slab test swaps its two values into order.
    auto inv = [](float v) { return v == 0.0f ? Mathf::Infinity : 1.0f / v; };
    return {inv(d.x), inv(d.y), inv(d.z)};
}

} // namespace

TriangleBvh::TriangleBvh(std::span<const Vector3> positions, std::span<const uint32_t> indices)
{
    const size_t vertexCount = positions.size();
    // Leftover indices that do not fill a triangle are ignored: 7 indices give two triangles.
    // Those with an index out of range are dropped, yet i / 3 still records the position in the
    // source list, which also survives the reordering in Build().
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
        if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount)
            continue;
        _triangles.push_back({positions[i0], positions[i1], positions[i2], static_cast<int>(i / 3)});
    }
    if (_triangles.empty())
        return;
    std::vector<Vector3> centroids(_triangles.size());
    for (size_t i = 0; i < _triangles.size(); ++i)
        centroids[i] = (_triangles[i].a + _triangles[i].b + _triangles[i].c) / 3.0f;
    // Only an estimate: 10 triangles reserve 6 nodes but build 7 (one root, two inner nodes, four
    // leaves).
    _nodes.reserve(_triangles.size() * 2 / kLeafSize + 1);
    Build(0, static_cast<int>(_triangles.size()), centroids);
    _bounds.SetMinMax(_nodes[0].min, _nodes[0].max);
}

// Appends the node for triangles [first, first + count) and then its subtrees, returning the
// node's index. Nodes are addressed by index throughout, because the recursive calls may
// reallocate _nodes and would leave a reference dangling.
int TriangleBvh::Build(int first, int count, std::vector<Vector3>& centroids)
{
    const int index = static_cast<int>(_nodes.size());
    _nodes.push_back({});
    Vector3 lo(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
    Vector3 hi = -lo;
    Vector3 cLo = lo, cHi = hi;
    for (int i = first; i < first + count; ++i) {
        const Triangle& t = _triangles[i];
        lo = Vector3::Min(lo, Vector3::Min(t.a, Vector3::Min(t.b, t.c)));
        hi = Vector3::Max(hi, Vector3::Max(t.a, Vector3::Max(t.b, t.c)));
        cLo = Vector3::Min(cLo, centroids[i]);
        cHi = Vector3::Max(cHi, centroids[i]);
    }
    _nodes[index].min = lo;
    _nodes[index].max = hi;
    if (count <= kLeafSize) {
        _nodes[index].first = first;
        _nodes[index].count = count;
        return index;
    }
    // Median split on the widest axis of the centroids.
    const Vector3 extent = cHi - cLo;
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    // Splitting by count rather than position gives both halves triangles even when all centroids
    // coincide, so the recursion ends: 5 triangles split into 2 and 3.
    const int mid = first + count / 2;
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = first + i;
    std::nth_element(order.begin(), order.begin() + count / 2, order.end(),
                     [&](int l, int r) { return centroids[l][axis] < centroids[r][axis]; });
    std::vector<Triangle> tris(count);
    std::vector<Vector3> cents(count);
    for (int i = 0; i < count; ++i) {
        tris[i] = _triangles[order[i]];
        cents[i] = centroids[order[i]];
    }
    // Triangles and centroids are permuted alike, since deeper calls look both up by the same
    // index.
    std::copy(tris.begin(), tris.end(), _triangles.begin() + first);
    std::copy(cents.begin(), cents.end(), centroids.begin() + first);

    // This half must be built first so that it lands at index + 1, where the queries expect it.
    // The index of the other is known only once this whole subtree has been appended.
    Build(first, mid - first, centroids);
    const int second = Build(mid, first + count - mid, centroids);
    _nodes[index].first = second;
    // A count of 0 marks an inner node; leaves have at least one triangle.
    _nodes[index].count = 0;
    return index;
}

template <typename Visit>
void TriangleBvh::Walk(Vector3 origin, Vector3 invDir, float& tMax, Visit&& visit, float grow) const
{
    if (_nodes.empty())
        return;
    const Vector3 pad(grow, grow, grow);
    // Reads tMax by reference, so boxes tested after a hit are held to the shortened limit.
    auto enters = [&](int index, float& enter) {
        const Node& n = _nodes[index];
        return RayHitsBox(origin, invDir, n.min - pad, n.max + pad, tMax, enter);
    };
    struct Pending {
        int node;
        float enter;
    };
    Pending stack[64];
    int top = 0;
    float enter = 0.0f;
    if (!enters(0, enter))
        return;
    stack[top++] = {0, enter};
    while (top > 0) {
        const Pending item = stack[--top];
        if (item.enter > tMax)
            continue; // a nearer hit was found since it was pushed
        const Node& node = _nodes[item.node];
        if (node.count > 0) {
            for (int i = node.first; i < node.first + node.count; ++i)
                visit(_triangles[i], tMax);
            continue;
        }
        // Nearer child on top, so hits found there shrink tMax for the other.
        float enterA = 0.0f, enterB = 0.0f;
        const int a = item.node + 1, b = node.first;
        const bool hitA = enters(a, enterA), hitB = enters(b, enterB);
        if (top + 2 > 64)
            continue; // depth is log2 of the triangle count; never reached in practice
        if (hitA && hitB) {
            const bool aFirst = enterA <= enterB;
            stack[top++] = aFirst ? Pending{b, enterB} : Pending{a, enterA};
            stack[top++] = aFirst ? Pending{a, enterA} : Pending{b, enterB};
        } else if (hitA) {
            stack[top++] = {a, enterA};
        } else if (hitB) {
            stack[top++] = {b, enterB};
        }
    }
}

std::optional<BvhHit> TriangleBvh::Raycast(Vector3 origin, Vector3 dir, float tMax, bool frontOnly) const
{
    std::optional<BvhHit> best;
    Walk(
        origin, Inverse(dir), tMax,
        [&](const Triangle& tri, float& limit) {
            if (auto t = Intersections::RayTriangle(origin, dir, tri.a, tri.b, tri.c, limit, frontOnly)) {
                BvhHit hit;
                hit.shape.t = *t;
                hit.shape.point = origin + dir * *t;
                Vector3 n = Vector3::Cross(tri.b - tri.a, tri.c - tri.a).normalized();
                // A triangle met from behind has its normal turned to face the ray.
                if (Vector3::Dot(n, dir) > 0.0f)
                    n = -n;
                hit.shape.normal = n;
                hit.triangle = tri.source;
                best = hit;
                limit = *t;
            }
        },
        0.0f);
    return best;
}

std::optional<BvhHit> TriangleBvh::SphereCast(Vector3 origin, Vector3 dir, float radius, float tMax, bool frontOnly) const
{
    std::optional<BvhHit> best;
    Walk(
        origin, Inverse(dir), tMax,
        [&](const Triangle& tri, float& limit) {
            const Vector3 centre = (tri.a + tri.b + tri.c) / 3.0f;
            const float spread = std::sqrt(std::max({(tri.a - centre).sqrMagnitude(), (tri.b - centre).sqrMagnitude(),
                                                     (tri.c - centre).sqrMagnitude()}));
            // Skip triangles whose bounding sphere the swept sphere cannot reach before limit.
            const Vector3 toCentre = centre - origin;
            // Distance along the ray to the point nearest the centre, which holds only for a unit
            // dir. With reach 2 and a centre 10 straight ahead, contact cannot come before 8, so a
            // limit of 7 skips the triangle. Testing aside2 first keeps the root's argument from
            // going negative.
            const float along = Vector3::Dot(toCentre, dir);
            const float reach = spread + radius;
            const float aside2 = toCentre.sqrMagnitude() - along * along;
            if (aside2 > reach * reach || along - std::sqrt(reach * reach - aside2) > limit)
                return;
            if (auto hit = Intersections::SphereCastTriangle(origin, dir, radius, tri.a, tri.b, tri.c, limit, frontOnly)) {
                best = BvhHit{*hit, tri.source};
                limit = hit->t;
            }
        },
        radius);
    return best;
}

bool TriangleBvh::OverlapsSphere(Vector3 center, float radius) const
{
    if (_nodes.empty())
        return false;
    const float r2 = radius * radius;
    int stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const int index = stack[--top];
        const Node& node = _nodes[index];
        // The centre clamped into the box is the box's nearest point; if even that is out of
        // range, so is each triangle inside.
        const Vector3 closest = Vector3::Min(Vector3::Max(center, node.min), node.max);
        if ((closest - center).sqrMagnitude() > r2)
            continue;
        if (node.count > 0) {
            for (int i = node.first; i < node.first + node.count; ++i) {
                const Triangle& t = _triangles[i];
                // Measures to the surface only, so a sphere wholly inside a closed mesh and clear
                // of its triangles does not overlap. Exact touching counts.
                if ((Intersections::ClosestPointOnTriangle(center, t.a, t.b, t.c) - center).sqrMagnitude() <= r2)
                    return true;
            }
            continue;
        }
        if (top + 2 > 64)
            continue;
        stack[top++] = node.first;
        stack[top++] = index + 1;
    }
    return false;
}

} // namespace Engine
