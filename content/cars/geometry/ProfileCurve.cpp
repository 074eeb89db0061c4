/*
 * Turns control points into a list of straight and parabolic pieces, then evaluates height and
 * slope along them. The constructor cuts inner corners back along both neighbouring segments and
 * stores the pieces in order, each beginning where the last one ended. Evaluation takes the first
 * piece whose end is not before x, so the points must come with increasing x.
 */
#include "content/cars/geometry/ProfileCurve.h"

#include <algorithm>
#include <cmath>

namespace Content::Cars {

ProfileCurve::ProfileCurve(const std::vector<Point>& points)
{
    if (points.size() < 2) {
        // A lone point becomes a level piece, so its height is returned for every x; with no
        // points the list stays empty and the curve reads 0.
        if (!points.empty())
            _pieces.push_back({points[0].X, points[0].Y, points[0].X + 1.0f, points[0].Y});
        return;
    }
    // Where each segment starts and ends once the corners at its ends are cut back.
    const std::size_t n = points.size();
    std::vector<float> cut(n, 0.0f); // share of the neighbouring segments the fillet takes
    std::vector<float> along(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i)
        along[i] = std::hypot(points[i + 1].X - points[i].X, points[i + 1].Y - points[i].Y);
    auto at = [&](std::size_t seg, float distanceFromStart) {
        const float t = along[seg] > 0.0f ? distanceFromStart / along[seg] : 0.0f;
        return std::pair<float, float>{points[seg].X + (points[seg + 1].X - points[seg].X) * t,
                                       points[seg].Y + (points[seg + 1].Y - points[seg].Y) * t};
    };
    // Cuts are distances along the segments, and the 0.45 cap keeps the two fillets of one segment
    // from meeting: Round 0.3 between lengths 0.4 and 1 becomes 0.18.
    for (std::size_t i = 1; i + 1 < n; ++i)
        cut[i] = std::min({points[i].Round, along[i - 1] * 0.45f, along[i] * 0.45f});
    float x = points[0].X, y = points[0].Y;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const auto [ex, ey] = at(i, along[i] - cut[i + 1]);
        _pieces.push_back({x, y, ex, ey});
        if (i + 2 < n && cut[i + 1] > 0.0f) {
            const auto [fx, fy] = at(i + 1, cut[i + 1]);
            _pieces.push_back({ex, ey, fx, fy, true, points[i + 1].X, points[i + 1].Y});
            x = fx;
            y = fy;
        } else {
            x = ex;
            y = ey;
        }
    }
}

float ProfileCurve::operator()(float x) const
{
    if (_pieces.empty())
        return 0.0f;
    if (x <= _pieces.front().X0)
        return _pieces.front().Y0;
    if (x >= _pieces.back().X1)
        return _pieces.back().Y1;
    for (const Piece& p : _pieces) {
        if (x > p.X1)
            continue;
        if (!p.Fillet) {
            const float span = p.X1 - p.X0;
            return span > 0.0f ? p.Y0 + (p.Y1 - p.Y0) * (x - p.X0) / span : p.Y1;
        }
        // x(t) = (1-t)^2 X0 + 2t(1-t) Cx + t^2 X1: solve for t in [0, 1].
        const float a = p.X0 - 2.0f * p.Cx + p.X1, b = 2.0f * (p.Cx - p.X0), c = p.X0 - x;
        float t;
        // Equal horizontal cuts make the quadratic term vanish, and it could not be divided by;
        // with X0 0, Cx 1 and X1 2, t is simply x / 2.
        if (std::fabs(a) < 1e-7f)
            t = b != 0.0f ? -c / b : 0.0f;
        else {
            const float disc = std::max(b * b - 4.0f * a * c, 0.0f);
            const float sq = std::sqrt(disc);
            t = (-b + sq) / (2.0f * a);
            if (t < -1e-4f || t > 1.0001f)
                t = (-b - sq) / (2.0f * a);
        }
        t = std::clamp(t, 0.0f, 1.0f);
        const float s = 1.0f - t;
        return s * s * p.Y0 + 2.0f * t * s * p.Cy + t * t * p.Y1;
    }
    return _pieces.back().Y1;
}

float ProfileCurve::Slope(float x) const
{
    // Central difference over 0.004 in x, so the slope is blended near joints, and at an end point
    // the level line outside halves it.
    const float h = 0.002f;
    return ((*this)(x + h) - (*this)(x - h)) / (2.0f * h);
}

} // namespace Content::Cars
