/*
 * Stateless geometry tests in which a cast returns its first contact as a parameter t along dir,
 * which is a distance only when dir has unit length. Casts against solids report nothing when they
 * start inside or touching. A sphere cast becomes a ray cast against a shape grown by the radius:
 * faces are tried first, then edges and corners as capsules, which in turn use RaySphere for their
 * ends. Boxes are centred on the origin and axis-aligned, so callers bring the query into that
 * frame and the hit back out.
 */
#include "engine/physics/Intersections.h"

#include <cmath>
#include <utility>

namespace Engine {

namespace {

// An empty candidate loses, and on equal t the earlier hit stays.
bool Better(const std::optional<ShapeHit>& candidate, const std::optional<ShapeHit>& best)
{
    return candidate && (!best || candidate->t < best->t);
}

} // namespace

std::optional<float> Intersections::RayTriangle(Vector3 origin, Vector3 dir, Vector3 a, Vector3 b, Vector3 c, float tMax,
                                                bool frontOnly)
{
    // Moller-Trumbore. det = -Dot(dir, Cross(e1, e2)): positive when the ray meets the front.
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 p = Vector3::Cross(dir, e2);
    const float det = Vector3::Dot(e1, p);
    // A det near zero means a ray parallel to the plane or a triangle without area, and dividing
    // by it would blow up. With frontOnly, negative values, the back side, are dropped as well.
    if (frontOnly ? det <= 1e-12f : std::fabs(det) <= 1e-12f)
        return std::nullopt;
    const float inv = 1.0f / det;
    const Vector3 s = origin - a;
    // u and v are the weights of b and c, and a gets the rest. Inside means none is negative, so a
    // hit exactly on an edge counts.
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f)
        return std::nullopt;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(dir, q) * inv;
    if (v < 0.0f || u + v > 1.0f)
        return std::nullopt;
    const float t = Vector3::Dot(e2, q) * inv;
    if (t < 0.0f || t > tMax)
        return std::nullopt;
    return t;
}

std::optional<ShapeHit> Intersections::RaySphere(Vector3 origin, Vector3 dir, Vector3 center, float radius, float tMax)
{
    const Vector3 m = origin - center;
    const float c = Vector3::Dot(m, m) - radius * radius;
    if (c <= 0.0f)
        return std::nullopt; // starts inside or touching
    const float a = Vector3::Dot(dir, dir);
    const float b = Vector3::Dot(m, dir);
    if (b >= 0.0f || a <= 0.0f)
        return std::nullopt; // pointing away
    // Solves a*t*t + 2*b*t + c = 0, the halved b removing the usual factors 4 and 2. From x = -5
    // towards radius 1 at the origin: a = 1, b = -5, c = 24, disc = 1, t = 4.
    const float disc = b * b - a * c;
    if (disc < 0.0f)
        return std::nullopt;
    // The smaller root is the entry point. It is positive because c > 0 and b < 0 here, so t needs
    // no lower check.
    const float t = (-b - std::sqrt(disc)) / a;
    if (t > tMax)
        return std::nullopt;
    ShapeHit hit;
    hit.t = t;
    hit.point = origin + dir * t;
    hit.normal = (hit.point - center).normalized();
    return hit;
}

std::optional<ShapeHit> Intersections::RayBox(Vector3 origin, Vector3 dir, Vector3 h, float tMax)
{
    if (std::fabs(origin.x) <= h.x && std::fabs(origin.y) <= h.y && std::fabs(origin.z) <= h.z)
        return std::nullopt;
    // Each axis gives an interval of t between its two faces. The ray is in the box from the
    // latest entry, tNear, to the earliest exit, tFar; starting tFar at tMax makes a box out of
    // range fail the same test.
    float tNear = -Mathf::Infinity;
    float tFar = tMax;
    int nearAxis = -1;
    float nearSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = dir[axis];
        // A ray parallel to these faces stays between them or misses altogether; dividing by d
        // could give NaN.
        if (d == 0.0f) {
            if (o < -h[axis] || o > h[axis])
                return std::nullopt;
            continue;
        }
        // With h = 1, o = -3 and d = 1 this gives 2 and 4, entering at the -h face. From o = 3
        // with d = -1 it gives 4 and 2, so they are swapped and the normal points to +h.
        float t0 = (-h[axis] - o) / d;
        float t1 = (h[axis] - o) / d;
        float sign = -1.0f; // entering through the -h face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // The face entered last is the one hit; on a tie at an edge the lower axis keeps the
        // normal.
        if (t0 > tNear) {
            tNear = t0;
            nearAxis = axis;
            nearSign = sign;
        }
        tFar = std::fmin(tFar, t1);
        if (tNear > tFar)
            return std::nullopt;
    }
    // The origin is outside, so a box ahead is entered at tNear >= 0.
    if (nearAxis < 0 || tNear < 0.0f)
        return std::nullopt;
    ShapeHit hit;
    hit.t = tNear;
    hit.point = origin + dir * tNear;
    Vector3 n;
    n[nearAxis] = nearSign;
    hit.normal = n;
    return hit;
}

std::optional<ShapeHit> Intersections::RayCapsule(Vector3 origin, Vector3 dir, Vector3 p, Vector3 q, float radius,
                                                  float tMax)
{
    const Vector3 axis = q - p;
    const float axisLen2 = Vector3::Dot(axis, axis);
    // A segment without length is a sphere, and the divisions by axisLen2 below would fail.
    if (axisLen2 <= 1e-12f)
        return RaySphere(origin, dir, p, radius, tMax);
    if ((ClosestPointOnSegment(origin, p, q) - origin).sqrMagnitude() <= radius * radius)
        return std::nullopt; // starts inside

    std::optional<ShapeHit> best;
    // Infinite cylinder around the axis, limited to the segment.
    const Vector3 m = origin - p;
    // Removing the part along the axis leaves a ray against a circle, solved with the same
    // quadratic as RaySphere.
    const Vector3 dPerp = dir - axis * (Vector3::Dot(dir, axis) / axisLen2);
    const Vector3 mPerp = m - axis * (Vector3::Dot(m, axis) / axisLen2);
    const float a = Vector3::Dot(dPerp, dPerp);
    const float b = Vector3::Dot(mPerp, dPerp);
    const float c = Vector3::Dot(mPerp, mPerp) - radius * radius;
    // With a near zero the ray runs along the axis and can only meet an end; with b >= 0 it is not
    // closing in on the axis.
    if (a > 1e-12f && b < 0.0f) {
        const float disc = b * b - a * c;
        if (disc >= 0.0f) {
            const float t = (-b - std::sqrt(disc)) / a;
            if (t >= 0.0f && t <= tMax) {
                const Vector3 point = origin + dir * t;
                // s runs from 0 at p to 1 at q. Beyond that the infinite cylinder is not part of
                // the capsule, and the end spheres decide.
                const float s = Vector3::Dot(point - p, axis) / axisLen2;
                if (s >= 0.0f && s <= 1.0f) {
                    ShapeHit hit;
                    hit.t = t;
                    hit.point = point;
                    hit.normal = (point - (p + axis * s)).normalized();
                    best = hit;
                }
            }
        }
    }
    // The ends are tested even after a body hit. They lie within the capsule, so keeping the
    // smallest t cannot pick a point before its surface.
    for (const Vector3& end : {p, q}) {
        auto cap = RaySphere(origin, dir, end, radius, tMax);
        if (Better(cap, best))
            best = cap;
    }
    return best;
}

std::optional<ShapeHit> Intersections::SphereCastTriangle(Vector3 origin, Vector3 dir, float radius, Vector3 a, Vector3 b,
                                                          Vector3 c, float tMax, bool frontOnly)
{
    const Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    if (n == Vector3::zero())
        return std::nullopt;
    // Signed distance to the plane, positive on the side the normal points to.
    const float startDist = Vector3::Dot(origin - a, n);
    if (frontOnly && startDist < 0.0f)
        return std::nullopt; // behind the face
    if ((ClosestPointOnTriangle(origin, a, b, c) - origin).sqrMagnitude() <= radius * radius)
        return std::nullopt; // starts touching
    const float approach = Vector3::Dot(dir, n);
    if (frontOnly && approach >= 0.0f)
        return std::nullopt;

    // Face: the sphere reaches the plane with its contact point inside the triangle.
    if (std::fabs(startDist) > radius && approach * startDist < 0.0f) {
        const float side = startDist > 0.0f ? 1.0f : -1.0f;
        // The centre stops one radius short of the plane: distance 3, radius 1 and approach -0.5
        // give t = 4.
        const float t = (std::fabs(startDist) - radius) / std::fabs(approach);
        // The sphere cannot touch an edge before it reaches the plane, so there is no need to try
        // the edges.
        if (t > tMax)
            return std::nullopt;
        const Vector3 contact = origin + dir * t - n * (radius * side);
        // A point on the triangle is its own closest point; the limit is squared and allows 1e-5
        // of rounding.
        if ((ClosestPointOnTriangle(contact, a, b, c) - contact).sqrMagnitude() <= 1e-10f) {
            ShapeHit hit;
            hit.t = t;
            hit.point = contact;
            hit.normal = n * side;
            return hit;
        }
    }
    // Otherwise it meets an edge or a corner first: capsules around the edges.
    std::optional<ShapeHit> best;
    const Vector3 corners[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        // The modulo closes the loop, pairing c with a.
        auto edge = RayCapsule(origin, dir, corners[i], corners[(i + 1) % 3], radius, tMax);
        if (Better(edge, best))
            best = edge;
    }
    if (best) {
        // The capsule's hit point is where the sphere's centre stands, not the contact, so point
        // and normal are derived again from the triangle.
        const Vector3 centerAtHit = origin + dir * best->t;
        best->point = ClosestPointOnTriangle(centerAtHit, a, b, c);
        best->normal = (centerAtHit - best->point).normalized();
    }
    return best;
}

std::optional<ShapeHit> Intersections::SphereCastBox(Vector3 origin, Vector3 dir, float radius, Vector3 h, float tMax)
{
    if ((ClosestPointOnBox(origin, h) - origin).sqrMagnitude() <= radius * radius)
        return std::nullopt; // starts touching
    // This box has square edges while the true swept shape is rounded, so a hit near an edge or
    // corner needs the finer test below.
    const Vector3 grown(h.x + radius, h.y + radius, h.z + radius);
    auto outer = RayBox(origin, dir, grown, tMax);
    if (!outer) {
        // Starting inside the grown box but off the rounded corners: the grown-box test skipped it.
        if (!(std::fabs(origin.x) <= grown.x && std::fabs(origin.y) <= grown.y && std::fabs(origin.z) <= grown.z))
            return std::nullopt;
    } else {
        const Vector3 p = outer->point;
        // Counts the axes on which the centre lies beyond the original box. With h = 1 and radius
        // 0.5, (1.5, 0.2, 0) counts 1 and is a face hit; (1.5, 1.4, 0) counts 2 and goes to the
        // edges.
        int outside = 0;
        for (int axis = 0; axis < 3; ++axis)
            outside += std::fabs(p[axis]) > h[axis] + 1e-6f ? 1 : 0;
        if (outside <= 1) {
            // Face region: the contact lies on the original face.
            ShapeHit hit = *outer;
            hit.point = p - hit.normal * radius;
            return hit;
        }
    }
    // Edge or corner region: capsules around the twelve edges.
    std::optional<ShapeHit> best;
    for (int axis = 0; axis < 3; ++axis) {
        // u and v are the other two axes; their four sign pairs give the four edges parallel to
        // axis.
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (float su : {-1.0f, 1.0f}) {
            for (float sv : {-1.0f, 1.0f}) {
                Vector3 p0, p1;
                p0[axis] = -h[axis];
                p1[axis] = h[axis];
                p0[u] = p1[u] = su * h[u];
                p0[v] = p1[v] = sv * h[v];
                auto edge = RayCapsule(origin, dir, p0, p1, radius, tMax);
                if (Better(edge, best))
                    best = edge;
            }
        }
    }
    if (best) {
        const Vector3 centerAtHit = origin + dir * best->t;
        best->point = ClosestPointOnBox(centerAtHit, h);
        best->normal = (centerAtHit - best->point).normalized();
    }
    return best;
}

Vector3 Intersections::ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b)
{
    const Vector3 ab = b - a;
    const float len2 = Vector3::Dot(ab, ab);
    if (len2 <= 0.0f)
        return a;
    // Clamping keeps the point on the segment: before a gives a, past b gives b.
    const float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

Vector3 Intersections::ClosestPointOnBox(Vector3 p, Vector3 h)
{
    // A point inside comes back unchanged, which the callers read as distance 0.
    return {Mathf::Clamp(p.x, -h.x, h.x), Mathf::Clamp(p.y, -h.y, h.y), Mathf::Clamp(p.z, -h.z, h.z)};
}

Vector3 Intersections::ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c)
{
    // Voronoi regions (Ericson, Real-Time Collision Detection 5.1.5).
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    // The corner regions come first: p projects behind a on both edges, so a is closest.
    if (d1 <= 0.0f && d2 <= 0.0f)
        return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3)
        return b;
    // vc, vb and va are the unscaled weights of c, b and a. One at or below zero puts p on the
    // outer side of the opposite edge.
    const float vc = d1 * d4 - d3 * d2;
    // The fraction along ab: d1 = 3 and d3 = -1 give 0.75.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f)
        return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    // d4 - d3 measures from b towards c and d5 - d6 from c towards b; their sum is the squared
    // edge length.
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Above the face: dividing by the sum makes the weights add up to 1, and a takes what v and w
    // leave.
    const float denom = 1.0f / (va + vb + vc);
    const float v = vb * denom;
    const float w = vc * denom;
    return a + ab * v + ac * w;
}

} // namespace Engine
