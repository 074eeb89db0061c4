#include "engine/slicing/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Engine {

namespace {

using Point = PolygonTriangulator::Point;
using Ids = std::vector<std::uint32_t>;

double Cross(const Point& a, const Point& b, const Point& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Same(const Point& a, const Point& b)
{
    return a.x == b.x && a.y == b.y;
}

class Clipper {
public:
    explicit Clipper(std::vector<Point> points) : _points(std::move(points))
    {
        double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
        for (const Point& p : _points) {
            lo = std::min({lo, p.x, p.y});
            hi = std::max({hi, p.x, p.y});
        }
        const double scale = _points.empty() ? 1.0 : std::max(hi - lo, 1e-30);
        // Cross products are areas: the tolerance scales with the outline's size squared.
        _eps = scale * scale * 1e-12;
    }

    const Point& at(std::uint32_t id) const { return _points[id]; }
    double eps() const { return _eps; }

    // Positive for counter-clockwise loops.
    double SignedArea(const Ids& loop) const
    {
        double twice = 0.0;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Point& a = at(loop[i]);
            const Point& b = at(loop[(i + 1) % loop.size()]);
            twice += a.x * b.y - b.x * a.y;
        }
        return twice * 0.5;
    }

    // p on segment ab, within the tolerance.
    bool OnSegment(const Point& p, const Point& a, const Point& b) const
    {
        if (std::fabs(Cross(a, b, p)) > _eps)
            return false;
        return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
    }

    // Crossing test; points on the boundary count as neither (the caller tries another point).
    int Inside(const Point& p, const Ids& loop) const
    {
        bool inside = false;
        for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
            const Point& a = at(loop[i]);
            const Point& b = at(loop[j]);
            if (OnSegment(p, a, b))
                return -1;
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? 1 : 0;
    }

    // Whether loop `inner` lies inside loop `outer` (loops do not cross; they may touch).
    bool Contains(const Ids& outer, const Ids& inner) const
    {
        for (std::uint32_t id : inner) {
            const int side = Inside(at(id), outer);
            if (side >= 0)
                return side == 1;
        }
        // Every point on the outer boundary: try the middles of the inner edges.
        for (std::size_t i = 0; i < inner.size(); ++i) {
            const Point& a = at(inner[i]);
            const Point& b = at(inner[(i + 1) % inner.size()]);
            const int side = Inside({(a.x + b.x) * 0.5, (a.y + b.y) * 0.5}, outer);
            if (side >= 0)
                return side == 1;
        }
        return false;
    }

    // Joins a clockwise hole into the counter-clockwise polygon by a bridge from the hole's
    // rightmost point to a polygon point it can see, walked there and back.
    void Bridge(Ids& polygon, const Ids& hole) const
    {
        std::size_t m = 0;
        for (std::size_t i = 1; i < hole.size(); ++i)
            if (at(hole[i]).x > at(hole[m]).x || (at(hole[i]).x == at(hole[m]).x && at(hole[i]).y < at(hole[m]).y))
                m = i;
        const Point mp = at(hole[m]);
        const std::size_t target = VisiblePoint(polygon, mp);
        Ids merged;
        merged.reserve(polygon.size() + hole.size() + 2);
        merged.insert(merged.end(), polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(target) + 1);
        for (std::size_t k = 0; k <= hole.size(); ++k)
            merged.push_back(hole[(m + k) % hole.size()]);
        merged.push_back(polygon[target]);
        merged.insert(merged.end(), polygon.begin() + static_cast<std::ptrdiff_t>(target) + 1, polygon.end());
        polygon = std::move(merged);
    }

    // Clips ears off a counter-clockwise polygon (bridged holes included) into triangles.
    void Clip(const Ids& polygon, Ids& triangles) const
    {
        const std::size_t n = polygon.size();
        if (n < 3)
            return;
        std::vector<std::size_t> prev(n), next(n);
        for (std::size_t i = 0; i < n; ++i) {
            prev[i] = (i + n - 1) % n;
            next[i] = (i + 1) % n;
        }
        std::size_t remaining = n;
        std::size_t i = 0;
        std::size_t sinceLastEar = 0;
        while (remaining > 3) {
            bool ear = IsEar(polygon, prev, next, i, remaining);
            if (!ear && sinceLastEar > remaining) {
                // No proper ear left (rounding in a nearly degenerate outline): take the most
                // convex corner so the walk always ends.
                ear = true;
                i = MostConvex(polygon, prev, next, i, remaining);
            }
            if (!ear) {
                i = next[i];
                ++sinceLastEar;
                continue;
            }
            triangles.insert(triangles.end(), {polygon[prev[i]], polygon[i], polygon[next[i]]});
            next[prev[i]] = next[i];
            prev[next[i]] = prev[i];
            i = prev[i]; // the neighbours may have become ears
            --remaining;
            sinceLastEar = 0;
        }
        triangles.insert(triangles.end(), {polygon[prev[i]], polygon[i], polygon[next[i]]});
    }

private:
    std::size_t VisiblePoint(const Ids& polygon, const Point& m) const
    {
        // Nearest crossing of the ray from m towards +x with the polygon's edges.
        double bestX = std::numeric_limits<double>::max();
        std::size_t edge = polygon.size();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point& a = at(polygon[i]);
            const Point& b = at(polygon[(i + 1) % polygon.size()]);
            if ((a.y > m.y && b.y > m.y) || (a.y < m.y && b.y < m.y))
                continue;
            double x;
            if (a.y == b.y)
                x = std::min(a.x, b.x) >= m.x ? std::min(a.x, b.x) : std::max(a.x, b.x);
            else
                x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x >= m.x && x < bestX) {
                bestX = x;
                edge = i;
            }
        }
        if (edge == polygon.size())
            return 0; // not inside after all (bad input): any bridge keeps the walk going
        const std::size_t a = edge, b = (edge + 1) % polygon.size();
        const Point hit{bestX, m.y};
        if (Same(at(polygon[a]), hit))
            return Occurrence(polygon, a, m);
        if (Same(at(polygon[b]), hit))
            return Occurrence(polygon, b, m);
        // The edge's end furthest right, unless a polygon point inside the triangle (m, hit,
        // that end) blocks the view: then the blocking point with the smallest angle to the ray.
        std::size_t best = at(polygon[a]).x > at(polygon[b]).x ? a : b;
        const Point p = at(polygon[best]);
        double bestCos = -2.0, bestDistance = std::numeric_limits<double>::max();
        const bool upper = p.y > m.y;
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const Point& r = at(polygon[k]);
            if (Same(r, p) || Same(r, m))
                continue;
            const double s1 = Cross(m, hit, r), s2 = Cross(hit, p, r), s3 = Cross(p, m, r);
            const bool inside = upper ? (s1 >= -_eps && s2 >= -_eps && s3 >= -_eps) : (s1 <= _eps && s2 <= _eps && s3 <= _eps);
            if (!inside)
                continue;
            const double dx = r.x - m.x, dy = r.y - m.y;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance <= 0.0)
                continue;
            const double cosine = dx / distance;
            if (cosine > bestCos + 1e-12 || (std::fabs(cosine - bestCos) <= 1e-12 && distance < bestDistance)) {
                bestCos = cosine;
                bestDistance = distance;
                best = k;
            }
        }
        return Occurrence(polygon, best, m);
    }

    // A point bridged before appears more than once: the occurrence whose corner opens
    // towards m is the one to bridge from.
    std::size_t Occurrence(const Ids& polygon, std::size_t index, const Point& m) const
    {
        const std::uint32_t id = polygon[index];
        const std::size_t n = polygon.size();
        for (std::size_t k = 0; k < n; ++k) {
            if (polygon[k] != id)
                continue;
            const Point& a = at(polygon[(k + n - 1) % n]);
            const Point& v = at(polygon[k]);
            const Point& b = at(polygon[(k + 1) % n]);
            const bool leftOfIn = Cross(a, v, m) > -_eps;
            const bool leftOfOut = Cross(v, b, m) > -_eps;
            const bool convex = Cross(a, v, b) > 0.0;
            if (convex ? (leftOfIn && leftOfOut) : (leftOfIn || leftOfOut))
                return k;
        }
        return index;
    }

    bool IsEar(const Ids& polygon, const std::vector<std::size_t>& prev, const std::vector<std::size_t>& next, std::size_t i,
               std::size_t remaining) const
    {
        const Point& a = at(polygon[prev[i]]);
        const Point& b = at(polygon[i]);
        const Point& c = at(polygon[next[i]]);
        if (Cross(a, b, c) <= _eps)
            return false; // reflex or flat
        // No other point inside or on the triangle, except copies of its own corners.
        std::size_t k = next[next[i]];
        for (std::size_t walked = 3; walked < remaining; ++walked, k = next[k]) {
            const Point& r = at(polygon[k]);
            if (Same(r, a) || Same(r, b) || Same(r, c))
                continue;
            if (Cross(a, b, r) >= -_eps && Cross(b, c, r) >= -_eps && Cross(c, a, r) >= -_eps)
                return false;
        }
        return true;
    }

    std::size_t MostConvex(const Ids& polygon, const std::vector<std::size_t>& prev, const std::vector<std::size_t>& next,
                           std::size_t start, std::size_t remaining) const
    {
        std::size_t best = start;
        double bestCross = std::numeric_limits<double>::lowest();
        std::size_t k = start;
        for (std::size_t walked = 0; walked < remaining; ++walked, k = next[k]) {
            const double cross = Cross(at(polygon[prev[k]]), at(polygon[k]), at(polygon[next[k]]));
            if (cross > bestCross) {
                bestCross = cross;
                best = k;
            }
        }
        return best;
    }

    std::vector<Point> _points;
    double _eps = 0.0;
};

} // namespace

std::vector<std::uint32_t> PolygonTriangulator::Triangulate(const std::vector<std::vector<Point>>& loops)
{
    std::vector<Point> points;
    std::vector<Ids> rings;
    for (const std::vector<Point>& loop : loops) {
        Ids ring(loop.size());
        std::iota(ring.begin(), ring.end(), static_cast<std::uint32_t>(points.size()));
        points.insert(points.end(), loop.begin(), loop.end());
        rings.push_back(std::move(ring));
    }
    const Clipper clipper(std::move(points));
    std::vector<std::uint32_t> triangles;

    // Keep loops with area; outlines are counter-clockwise from here on, holes clockwise.
    std::vector<Ids> kept;
    std::vector<double> areas;
    for (Ids& ring : rings) {
        if (ring.size() < 3)
            continue;
        const double area = clipper.SignedArea(ring);
        if (std::fabs(area) <= clipper.eps())
            continue;
        if (area < 0.0)
            std::reverse(ring.begin(), ring.end());
        kept.push_back(std::move(ring));
        areas.push_back(std::fabs(area));
    }

    // Nesting: depth = how many loops hold this one; a hole belongs to the smallest even-depth
    // loop around it.
    const std::size_t count = kept.size();
    std::vector<std::vector<bool>> holds(count, std::vector<bool>(count, false));
    std::vector<int> depth(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = 0; j < count; ++j)
            if (i != j && areas[j] > areas[i] && clipper.Contains(kept[j], kept[i])) {
                holds[j][i] = true;
                ++depth[i];
            }
    std::vector<std::vector<std::size_t>> holesOf(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (depth[i] % 2 == 0)
            continue;
        std::size_t parent = count;
        for (std::size_t j = 0; j < count; ++j)
            if (holds[j][i] && depth[j] == depth[i] - 1)
                parent = j;
        if (parent == count)
            continue;
        std::reverse(kept[i].begin(), kept[i].end());
        holesOf[parent].push_back(i);
    }

    for (std::size_t i = 0; i < count; ++i) {
        if (depth[i] % 2 != 0)
            continue;
        Ids polygon = kept[i];
        // Rightmost holes first, so each bridge crosses no hole still to come.
        std::vector<std::size_t>& holes = holesOf[i];
        const auto rightmost = [&](std::size_t h) {
            double x = std::numeric_limits<double>::lowest();
            for (std::uint32_t id : kept[h])
                x = std::max(x, clipper.at(id).x);
            return x;
        };
        std::sort(holes.begin(), holes.end(), [&](std::size_t a, std::size_t b) { return rightmost(a) > rightmost(b); });
        for (std::size_t h : holes)
            clipper.Bridge(polygon, kept[h]);
        clipper.Clip(polygon, triangles);
    }
    return triangles;
}

} // namespace Engine
