/*
 * Builds the car's outer skin as one closed grid of points from the measurements in CarShape. The
 * constructor fixes the stations along the car, then the height curve of the top, then sweeps
 * cross sections from tail to nose and closes both ends with rounded caps; each step reads what
 * earlier ones stored in _st and _top. A section is worked out for one half and mirrored, with a
 * fixed number of points per stretch, so a column keeps its meaning along the whole car. The z
 * axis points to the nose and x = 0 is the middle plane.
 */
#include "content/cars/geometry/BodySurface.h"

#include "content/cars/geometry/GeometryMath.h"

#include <algorithm>
#include <cmath>

namespace Content::Cars {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Column intervals of each stretch of the half section, bottom centre to roof centre.
constexpr int UnderbodyColumns = 2;
constexpr int WellWallColumns = 1;
constexpr int WellCeilingColumns = 2;
constexpr int LowerCornerColumns = 3;
constexpr int SideColumns = 6;
constexpr int ShoulderColumns = 2;
constexpr int GreenhouseColumns = 7;
// Greenhouse rails as shares of its height: a thin seal strip at the bottom and a thin frame strip
// at the top, the glass between.
constexpr float GreenhouseShares[GreenhouseColumns + 1] = {0.0f, 0.035f, 0.22f, 0.41f, 0.6f, 0.79f, 0.955f, 1.0f};
constexpr int RoofEdgeColumns = 3;
constexpr int TopColumns = 4;
constexpr int CapRings = 9;
constexpr float RowSpacing = 0.045f;
constexpr float ShoulderHeight = 0.055f;
constexpr float Pi = Engine::Mathf::PI;

using Engine::Mathf;
float Clamp01(float t) { return Mathf::Clamp01(t); }
float SmoothStep(float e0, float e1, float x) { return SmoothEdge(e0, e1, x); }
float Lerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
// Blends only while a and b differ by less than k; beyond that it is the plain minimum. The result
// is never above the smaller value and dips k / 4 below it where both are equal: with k = 0.04, 10
// mm.
float SmoothMin(float a, float b, float k)
{
    const float h = Clamp01(0.5f + 0.5f * (b - a) / k);
    return Lerp(b, a, h) - k * h * (1.0f - h);
}

// A polyline with arc lengths, cut into stretches and resampled evenly.
class SectionLine {
public:
    void Add(Vector2 p)
    {
        if (!_points.empty()) {
            const Vector2 d(p.x - _points.back().x, p.y - _points.back().y);
            _length.push_back(_length.back() + std::sqrt(d.x * d.x + d.y * d.y));
        } else
            _length.push_back(0.0f);
        _points.push_back(p);
    }
    float LengthAt(std::size_t i) const { return _length[i]; }
    std::size_t Last() const { return _points.size() - 1; }
    // Arc lengths outside the line give its end points, so rounding at the ends does no harm. The
    // line must hold at least one point.
    Vector2 PointAt(float s) const
    {
        if (s <= 0.0f)
            return _points.front();
        for (std::size_t i = 1; i < _points.size(); ++i)
            if (_length[i] >= s) {
                const float span = _length[i] - _length[i - 1];
                // Repeated points give a span of zero, as where the well wall has no height; t
                // then stays 0 instead of dividing by zero.
                const float t = span > 0.0f ? (s - _length[i - 1]) / span : 0.0f;
                return Vector2(Lerp(_points[i - 1].x, _points[i].x, t), Lerp(_points[i - 1].y, _points[i].y, t));
            }
        return _points.back();
    }
    // n + 1 points evenly along the line between arc lengths a and b.
    void Resample(float a, float b, int n, std::vector<Vector2>& out, bool skipFirst) const
    {
        // A stretch that continues another skips its first point, which the one before has already
        // pushed; a doubled point would shift all later columns.
        for (int i = skipFirst ? 1 : 0; i <= n; ++i)
            out.push_back(PointAt(Lerp(a, b, static_cast<float>(i) / static_cast<float>(n))));
    }

private:
    std::vector<Vector2> _points;
    std::vector<float> _length;
};

// n + 1 points evenly along a quadratic Bezier (by a fine arc-length table).
void ResampleCorner(Vector2 a, Vector2 k, Vector2 b, int n, std::vector<Vector2>& out)
{
    SectionLine line;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f, s = 1.0f - t;
        line.Add(Vector2(s * s * a.x + 2 * s * t * k.x + t * t * b.x, s * s * a.y + 2 * s * t * k.y + t * t * b.y));
    }
    // The start of the curve is skipped too, so a corner adds exactly n points.
    line.Resample(0.0f, line.LengthAt(line.Last()), n, out, true);
}

} // namespace

BodySurface::BodySurface(const CarShape& shape) : _shape(shape)
{
    // The rails are running sums of the column counts: 2, 3, 5, 8, 14, 16, 23, 26 and 30 at the
    // roof centre. SectionAt must push its points in the same stretches and counts, or the rails
    // would name the wrong columns.
    _rails.WellInner = UnderbodyColumns;
    _rails.WellTop = _rails.WellInner + WellWallColumns;
    _rails.LowerCorner = _rails.WellTop + WellCeilingColumns;
    _rails.Side = _rails.LowerCorner + LowerCornerColumns;
    _rails.Shoulder = _rails.Side + SideColumns;
    _rails.Belt = _rails.Shoulder + ShoulderColumns;
    _rails.RoofEdge = _rails.Belt + GreenhouseColumns;
    _rails.Top = _rails.RoofEdge + RoofEdgeColumns;
    _rails.Centre = _rails.Top + TopColumns;
    ComputeStations();
    BuildProfiles();
    // The front side window starts where the greenhouse has grown to a good share of its
    // height; ahead of that the A pillar's foot stays body (where the mirror sits).
    const float full = _shape.Height - _shape.RoofCrown - BeltAt(_st.DoorSplit);
    float z = _st.WindowFront;
    // Walks back in 5 mm steps until the glass height, from belt to roof edge, reaches 15 % of its
    // full value, and stops at the door split at the latest. It needs _top, so it follows
    // BuildProfiles, and it must precede BuildGrid, which puts a row at WindowFront.
    while (z > _st.DoorSplit && _top(z) - Lerp(0.018f, _shape.RoofCrown, GreenhouseShare(z)) - BeltAt(z) < 0.15f * full)
        z -= 0.005f;
    _st.WindowFront = z;
    BuildGrid();
}

void BodySurface::ComputeStations()
{
    const CarShape& s = _shape;
    BodyStations& st = _st;
    st.Nose = s.Length * 0.5f;
    st.Tail = -s.Length * 0.5f;
    st.LoftFront = st.Nose - s.NoseRoundness;
    st.LoftRear = st.Tail + s.TailRoundness;
    st.FrontAxle = st.Nose - s.FrontOverhang;
    st.RearAxle = st.FrontAxle - s.Wheelbase;
    st.ArchRadius = s.WheelRadius + s.ArchClearance;
    // The bumper seam lies 7 cm ahead of the wheel arch, but on a short overhang it is held 4 cm
    // behind the loft's end so that it stays out of the cap. The rear seam mirrors this.
    st.BumperFront = std::min(st.FrontAxle + st.ArchRadius + 0.07f, st.LoftFront - 0.04f);
    st.BumperRear = std::max(st.RearAxle - st.ArchRadius - 0.07f, st.LoftRear + 0.04f);
    st.Cowl = st.Nose - s.CowlPosition;
    st.RoofFront = st.Cowl - s.WindscreenRun;
    st.RoofRear = st.Nose - s.RoofRearPosition;
    // A long rear window may not push the deck into the tail cap: at least 6 cm of loft remain
    // behind it.
    st.Deck = std::max(st.RoofRear - s.RearWindowRun, st.LoftRear + 0.06f);
    st.BonnetRear = st.Cowl + 0.05f;
    st.WindscreenBase = st.Cowl - 0.025f;
    st.WindscreenTop = st.RoofFront + 0.05f;
    st.RearWindowTop = st.RoofRear - 0.05f;
    st.RearWindowBase = st.Deck + 0.035f;
    st.BootFront = st.Deck;
    // The door starts at whichever is further back: 5 cm behind the front arch or 8 cm ahead of
    // the cowl.
    st.DoorFront = std::min(st.FrontAxle - st.ArchRadius - 0.05f, st.Cowl + 0.08f);
    const float rearLimit = st.RearAxle + st.ArchRadius + 0.04f;
    if (s.DoorCount >= 4) {
        st.DoorRear = rearLimit;
        // The front door takes 54 % of the opening: from z = 0.8 to -0.95 that is 0.945 m, which
        // puts the split at -0.145.
        st.DoorSplit = st.DoorFront - 0.54f * (st.DoorFront - st.DoorRear);
        st.PillarB = 0.045f;
    } else {
        // With fewer than four doors, the single door is 66 % of the space up to the rear arch, at
        // most 1.2 m. DoorRear then equals DoorSplit, so the rear door has no length.
        st.DoorSplit = st.DoorFront - std::min(1.2f, 0.66f * (st.DoorFront - rearLimit));
        st.DoorRear = st.DoorSplit;
        st.PillarB = 0.0f;
    }
    st.WindowFront = std::min(st.Cowl - 0.02f, st.DoorFront - 0.02f);
    // An offset from the roof's rear edge: positive values end the side glass ahead of it, while
    // the coupe's runs 2 cm past it.
    float pillarC = 0.1f;
    switch (s.Style) {
    case ECarBodyStyle::Hatchback: pillarC = 0.12f; break;
    case ECarBodyStyle::Sedan: pillarC = 0.1f; break;
    case ECarBodyStyle::Coupe: pillarC = -0.02f; break;
    case ECarBodyStyle::Suv: pillarC = 0.07f; break;
    }
    st.WindowRear = st.RoofRear + pillarC;
    st.QuarterFront = s.DoorCount >= 4 ? st.DoorRear - 0.03f : st.DoorSplit - 0.09f;
}

void BodySurface::BuildProfiles()
{
    const CarShape& s = _shape;
    const float roofMid = (_st.RoofFront + _st.RoofRear) * 0.5f;
    const float bonnetMid = (_st.Cowl + _st.LoftFront) * 0.5f;
    // The knots run from tail to nose in rising z. The roof peaks at its middle, and the bonnet's
    // middle sits 12 mm above the average of cowl and nose height, which gives it a slight arch.
    _top = ProfileCurve({{_st.LoftRear, s.TailHeight, 0.0f},
                         {_st.Deck, s.DeckHeight, 0.1f},
                         {_st.RoofRear, s.Height - 0.012f, 0.32f},
                         {roofMid, s.Height, 0.3f},
                         {_st.RoofFront, s.Height - 0.01f, 0.28f},
                         {_st.Cowl, s.CowlHeight, 0.09f},
                         {bonnetMid, (s.CowlHeight + s.NoseHeight) * 0.5f + 0.012f, 0.3f},
                         {_st.LoftFront, s.NoseHeight, 0.0f}});
}

// Tells how much of a cabin there is at z: 0 where the top is no higher than the bonnet or boot, 1
// at full roof height. SectionAt and BeltAt blend their bonnet and cabin shapes by it, so the two
// must use the same value. The 5 cm minimum keeps the division sound on very low roofs.
float BodySurface::GreenhouseShare(float z) const
{
    const float base = std::max(_shape.CowlHeight, _shape.DeckHeight) + 0.01f;
    const float span = std::max(_shape.Height - base, 0.05f);
    return SmoothStep(0.0f, 1.0f, (_top(z) - base) / span);
}

// In the cabin the belt rises toward the tail by BeltRise between cowl and deck. Over bonnet and
// boot it is pressed down with the top instead. As SmoothMin never exceeds either input, the belt
// stays at least ShoulderHeight below the roof edge, and the greenhouse side never collapses or
// turns over.
float BodySurface::BeltAt(float z) const
{
    const float g = GreenhouseShare(z);
    const float crown = Lerp(0.018f, _shape.RoofCrown, g);
    const float cabin = _shape.BeltHeight + _shape.BeltRise * Clamp01((_st.Cowl - z) / std::max(_st.Cowl - _st.Deck, 0.1f));
    return SmoothMin(_top(z) - crown - ShoulderHeight, cabin, 0.04f);
}

// The underside sweeps up by as much as 14 cm at the nose and 16 cm at the tail. Squaring the
// blend makes the rise start gently near the wheels; the rear edges are given in falling z, as the
// rise grows toward the tail.
float BodySurface::BottomAt(float z) const
{
    const float nose = 0.14f * std::pow(SmoothStep(_st.FrontAxle + _st.ArchRadius * 0.6f, _st.LoftFront, z), 2.0f);
    const float tail = 0.16f * std::pow(SmoothStep(_st.RearAxle - _st.ArchRadius * 0.6f, _st.LoftRear, z), 2.0f);
    return _shape.GroundClearance + nose + tail;
}

// The flare is taken off the base width and added back around the axles, so the full Width is
// reached only near the wheels.
float BodySurface::HalfWidthAt(float z) const
{
    const CarShape& s = _shape;
    const float base = s.Width * 0.5f - s.FenderFlare;
    const float taperFront = s.NoseTaper * std::pow(SmoothStep(_st.FrontAxle - 0.1f, _st.LoftFront, z), 1.6f);
    const float taperRear = s.TailTaper * std::pow(SmoothStep(_st.RearAxle + 0.1f, _st.LoftRear, z), 1.6f);
    // A bell curve round the axle: one ArchRadius away, exp(-1 / 1.56) leaves about 53 % of the
    // flare.
    auto bump = [&](float d) { return std::exp(-(d * d) / (_st.ArchRadius * _st.ArchRadius * 1.56f)); };
    const float flare = s.FenderFlare * (bump(z - _st.FrontAxle) + bump(z - _st.RearAxle));
    return base - taperFront - taperRear + flare;
}

// The tyre's outer face lies TrackInset inside the car's widest point; half the tyre's width
// further in is its centre.
float BodySurface::WheelCentreX() const { return _shape.Width * 0.5f - _shape.TrackInset - _shape.TyreWidth * 0.5f; }

float BodySurface::FloorHeight() const { return _shape.GroundClearance + 0.14f; }

float BodySurface::WellTopAt(float z) const
{
    const float yb = BottomAt(z);
    float top = yb;
    for (float axle : {_st.FrontAxle, _st.RearAxle}) {
        // The arch is a circle round the wheel centre: with ArchRadius 0.36 and d = 0.216 the well
        // reaches 0.288 above the centre. Outside the radius the root would be of a negative
        // number, hence the test.
        const float d = z - axle;
        if (std::fabs(d) < _st.ArchRadius)
            top = std::max(top, WheelCentreHeight() + std::sqrt(_st.ArchRadius * _st.ArchRadius - d * d));
    }
    // A well only a sliver deep is no well: its wall would be a strip of needle triangles.
    return top - yb < 0.002f ? yb : top;
}

// Draws the half section as a sharp-cornered polyline, remembers its corners as k1 to k6, then
// resamples it stretch by stretch with rounded corners. The result always has 31 points, from
// bottom centre to roof centre, whether or not there is a wheel or a cabin at z.
BodySurface::Section BodySurface::SectionAt(float z) const
{
    const CarShape& s = _shape;
    const float yb = BottomAt(z);
    const float yWell = WellTopAt(z);
    const float hw = HalfWidthAt(z);
    const float g = GreenhouseShare(z);
    const float top = _top(z);
    const float crown = Lerp(0.018f, s.RoofCrown, g);
    const float edge = top - crown;
    const float belt = BeltAt(z);
    // The well's inner wall clears the tyre's inner face by 35 mm.
    const float xWell = WheelCentreX() - s.TyreWidth * 0.5f - 0.035f;

    // The side is widest at 62 % of the way from bottom to belt and curves in both ways from
    // there: by the whole SideTuck at the bottom and by 55 % of it at the belt. A SideTuck of 0.05
    // gives 50 mm and 27.5 mm.
    const float yWide = yb + 0.62f * (belt - yb);
    auto sideX = [&](float y) {
        if (y < yWide) {
            const float t = (yWide - y) / std::max(yWide - yb, 0.01f);
            return hw - s.SideTuck * t * t;
        }
        const float t = (y - yWide) / std::max(belt - yWide, 0.01f);
        return hw - s.SideTuck * 0.55f * t * t;
    };
    const float beltX = sideX(belt);
    const float roofX = s.Width * 0.5f * s.RoofWidthRatio;
    const float topX = Lerp(beltX - 0.055f, roofX, g);

    SectionLine line;
    line.Add(Vector2(0.0f, yb));
    line.Add(Vector2(xWell, yb));
    const std::size_t k1 = line.Last();
    // Away from the wheels yWell equals yb, so this point repeats the last one. The well wall then
    // has zero length but still gets its column, which keeps the columns of neighbouring sections
    // matched.
    line.Add(Vector2(xWell, yWell));
    const std::size_t k2 = line.Last();
    // Over the wheels the arch's edge stands a little proud of the side.
    const float lip = 0.012f * SmoothStep(yb + 0.01f, yb + 0.08f, yWell);
    line.Add(Vector2(sideX(yWell) + lip, yWell));
    const std::size_t k3 = line.Last();
    for (int i = 1; i <= 16; ++i) {
        const float y = Lerp(yWell, belt, static_cast<float>(i) / 16.0f);
        line.Add(Vector2(sideX(y), y));
    }
    const std::size_t k4 = line.Last();
    // Greenhouse side, a little fuller than a straight line.
    const Vector2 from(beltX, belt), to(topX, edge);
    // The side's direction turned by a quarter, pointing away from the car. Dividing by its length
    // below makes the bulge a true distance: 12 mm at mid height in the full cabin, nothing over
    // the bonnet.
    const Vector2 outward(to.y - from.y, from.x - to.x);
    const float outwardLength = std::max(std::sqrt(outward.x * outward.x + outward.y * outward.y), 1e-5f);
    for (int i = 1; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        const float bulge = 0.012f * g * std::sin(Pi * t) / outwardLength;
        line.Add(Vector2(Lerp(from.x, to.x, t) + outward.x * bulge, Lerp(from.y, to.y, t) + outward.y * bulge));
    }
    const std::size_t k5 = line.Last();
    for (int i = 1; i <= 12; ++i) {
        const float x = topX * (1.0f - static_cast<float>(i) / 12.0f);
        // A parabola that starts at the roof edge, a full crown below the top, and arrives level
        // at the centre, so the mirrored half joins without a crease.
        line.Add(Vector2(x, top - crown * (x / topX) * (x / topX)));
    }
    const std::size_t k6 = line.Last();

    // Corners: the sill or arch lip, the shoulder under the window line, the roof edge.
    const float lowerRadius = Lerp(0.055f, 0.03f, SmoothStep(yb, yb + 0.06f, yWell));
    const float corners[3][2] = {{static_cast<float>(k3), lowerRadius},
                                 {static_cast<float>(k4), Lerp(0.04f, 0.032f, g)},
                                 {static_cast<float>(k5), Lerp(0.035f, 0.05f, g)}};
    const std::size_t marks[5] = {k2, k3, k4, k5, k6};
    float cutBefore[3], cutAfter[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t m = static_cast<std::size_t>(corners[i][0]);
        const float before = line.LengthAt(m) - line.LengthAt(marks[i]);
        const float after = line.LengthAt(marks[i + 2]) - line.LengthAt(m);
        // Each cut takes at most 45 % of the stretches beside it. Two corners sharing a stretch
        // thus use 90 % at most and never overlap: a 60 mm stretch limits the radius to 27 mm.
        const float r = std::min({corners[i][1], before * 0.45f, after * 0.45f});
        cutBefore[i] = line.LengthAt(m) - r;
        cutAfter[i] = line.LengthAt(m) + r;
    }
    auto cornerPoint = [&](int i) { return line.PointAt(line.LengthAt(static_cast<std::size_t>(corners[i][0]))); };

    Section section;
    auto& out = section.Points;
    line.Resample(0.0f, line.LengthAt(k1), UnderbodyColumns, out, false);
    line.Resample(line.LengthAt(k1), line.LengthAt(k2), WellWallColumns, out, true);
    line.Resample(line.LengthAt(k2), cutBefore[0], WellCeilingColumns, out, true);
    // The sharp corner serves as the middle control point of the curve, so the rounding leaves and
    // meets the straight parts along their own directions.
    ResampleCorner(line.PointAt(cutBefore[0]), cornerPoint(0), line.PointAt(cutAfter[0]), LowerCornerColumns, out);
    line.Resample(cutAfter[0], cutBefore[1], SideColumns, out, true);
    ResampleCorner(line.PointAt(cutBefore[1]), cornerPoint(1), line.PointAt(cutAfter[1]), ShoulderColumns, out);
    // Over the bonnet and boot the greenhouse is only a shoulder: its rails spread evenly there.
    for (int i = 1; i <= GreenhouseColumns; ++i) {
        const float share = Lerp(static_cast<float>(i) / GreenhouseColumns, GreenhouseShares[i], g);
        out.push_back(line.PointAt(Lerp(cutAfter[1], cutBefore[2], share)));
    }
    ResampleCorner(line.PointAt(cutBefore[2]), cornerPoint(2), line.PointAt(cutAfter[2]), RoofEdgeColumns, out);
    line.Resample(cutAfter[2], line.LengthAt(k6), TopColumns, out, true);
    // Interpolation can leave a tiny x here; the centre point is shared by both halves and must
    // lie exactly on the middle plane.
    out.back().x = 0.0f;
    return section;
}

// Chooses where the sections stand. The stations get rows of their own so that seams can follow
// cell edges, and the gaps between them are filled according to how fast the shape changes.
std::vector<float> BodySurface::LoftRows() const
{
    const BodyStations& st = _st;
    std::vector<float> breaks{st.LoftRear, st.LoftFront, st.BumperFront, st.BumperRear, st.BonnetRear,
                              st.WindscreenBase, st.WindscreenTop, st.RearWindowTop, st.RearWindowBase, st.BootFront,
                              st.DoorFront, st.DoorSplit, st.DoorRear, st.WindowFront, st.WindowRear};
    if (st.PillarB > 0.0f) {
        breaks.push_back(st.DoorSplit + st.PillarB);
        breaks.push_back(st.DoorSplit - st.PillarB);
    } else
        breaks.push_back(st.DoorSplit + 0.02f);
    // A quarter window of 12 cm or less gets no row of its own.
    if (st.QuarterFront - st.WindowRear > 0.12f)
        breaks.push_back(st.QuarterFront);
    if (_shape.DoorCount >= 4)
        breaks.push_back(std::max(st.DoorRear + 0.02f, st.WindowRear));
    for (float axle : {st.FrontAxle, st.RearAxle}) {
        const float dy = BottomAt(axle) - WheelCentreHeight();
        // Finds where the arch circle meets the underside, so that the well begins and ends on a
        // row. With ArchRadius 0.39 and the bottom 0.15 below the wheel centre, reach is 0.36.
        const float reach = std::sqrt(std::max(st.ArchRadius * st.ArchRadius - dy * dy, 0.0f));
        breaks.push_back(axle - reach);
        breaks.push_back(axle + reach);
        breaks.push_back(axle);
    }
    std::vector<float> kept;
    for (float z : breaks)
        if (z >= st.LoftRear && z <= st.LoftFront)
            kept.push_back(z);
    std::sort(kept.begin(), kept.end());
    // Stations within 4 mm of the last kept one are dropped, as they would make sliver cells. The
    // smaller z of such a pair wins, so the first row is always LoftRear.
    std::vector<float> unique;
    for (float z : kept)
        if (unique.empty() || z - unique.back() > 0.004f)
            unique.push_back(z);

    // Rows between the stations, denser where the top or the arches curve fast.
    auto density = [&](float z) {
        const float top = _top.Slope(z);
        const float h = 0.003f;
        // The arch circle is vertical at its ends; without the limit of 6 the slope there would
        // draw far too many rows.
        const float well = std::clamp((WellTopAt(z + h) - WellTopAt(z - h)) / (2.0f * h), -6.0f, 6.0f);
        return std::max(std::sqrt(1.0f + top * top), 0.8f * std::sqrt(1.0f + well * well));
    };
    std::vector<float> rows{unique.front()};
    for (std::size_t i = 0; i + 1 < unique.size(); ++i) {
        const float a = unique[i], b = unique[i + 1];
        constexpr int Steps = 48;
        // Running sum of the density over the gap, sampled at the middle of 48 steps: roughly the
        // length of the curve rather than of z.
        std::vector<float> cumulative(Steps + 1, 0.0f);
        for (int k = 1; k <= Steps; ++k) {
            const float z = Lerp(a, b, (static_cast<float>(k) - 0.5f) / Steps);
            cumulative[static_cast<std::size_t>(k)] = cumulative[static_cast<std::size_t>(k - 1)] + density(z) * (b - a) / Steps;
        }
        const float total = cumulative.back();
        // Enough pieces that none is longer than RowSpacing: a total of 0.2 gives 4.44, so 5
        // pieces and 4 rows between the stations.
        const int n = std::max(1, static_cast<int>(std::ceil(total / RowSpacing)));
        for (int j = 1; j < n; ++j) {
            const float target = total * static_cast<float>(j) / static_cast<float>(n);
            // Looks up the z at which the running sum reaches the target, so rows crowd together
            // where the density is high.
            int k = 1;
            while (k < Steps && cumulative[static_cast<std::size_t>(k)] < target)
                ++k;
            const float c0 = cumulative[static_cast<std::size_t>(k - 1)], c1 = cumulative[static_cast<std::size_t>(k)];
            const float t = c1 > c0 ? (target - c0) / (c1 - c0) : 0.0f;
            rows.push_back(Lerp(a, b, (static_cast<float>(k - 1) + t) / Steps));
        }
        rows.push_back(b);
    }
    return rows;
}

void BodySurface::BuildGrid()
{
    const std::vector<float> loft = LoftRows();
    std::vector<Section> sections;
    sections.reserve(loft.size());
    for (float z : loft)
        sections.push_back(SectionAt(z));

    // Rounded ends: rings of the end section drawn in toward its middle and pushed out along
    // the car, each point following its own row's slope, down to a single point.
    struct Ring {
        float Shrink, Reach;
    };
    // Samples a quarter of a rounded square, from the end section (Shrink 1, Reach 0) to the pole
    // (Shrink 0, Reach depth), and picks CapRings rings evenly along it. A higher exponent gives a
    // flatter face with tighter edges.
    auto rings = [&](float depth, float exponent) {
        std::vector<Ring> table;
        SectionLine metric;
        constexpr int Steps = 64;
        for (int i = 0; i <= Steps; ++i) {
            const float theta = 0.5f * Pi * static_cast<float>(i) / Steps;
            // Rounding can make the last cosine slightly off zero or negative; the pole needs
            // exactly 0, and a negative base would give NaN.
            const float shrink = i == Steps ? 0.0f : std::pow(std::max(std::cos(theta), 0.0f), 2.0f / exponent);
            const float reach = depth * std::pow(std::sin(theta), 2.0f / exponent);
            table.push_back({shrink, reach});
            // Shrink is a share and Reach a distance, so 0.45 brings them to a comparable scale
            // for measuring; it is divided out again below.
            metric.Add(Vector2(shrink * 0.45f, reach));
        }
        std::vector<Ring> out;
        const float total = metric.LengthAt(metric.Last());
        // Starts at 1 because ring 0 would repeat the end section, which the loft already holds.
        for (int k = 1; k <= CapRings; ++k) {
            const float target = total * static_cast<float>(k) / CapRings;
            const Vector2 p = metric.PointAt(target);
            out.push_back({k == CapRings ? 0.0f : p.x / 0.45f, p.y});
        }
        return out;
    };
    const std::vector<Ring> front = rings(_shape.NoseRoundness, 3.0f);
    const std::vector<Ring> rear = rings(_shape.TailRoundness, 3.2f);

    const int half = _rails.Centre;
    const int columns = 2 * half;
    const int rows = static_cast<int>(loft.size()) + 2 * CapRings;
    _grid = SurfaceGrid(rows, columns, true);
    // One entry per row of cells, hence one fewer than the rows of points.
    _grid.RowFlattening.assign(static_cast<std::size_t>(rows - 1), EGridFlattening::Surface);
    _rowZ.assign(static_cast<std::size_t>(rows), 0.0f);

    auto ringPoint = [&](const Section& sec, int h, bool left, float z) {
        const Vector2 p = sec.Points[static_cast<std::size_t>(h)];
        return Vector3(left ? -p.x : p.x, p.y, z);
    };
    auto fillRow = [&](int row, const Section& sec, float z) {
        for (int c = 0; c < columns; ++c) {
            // Points 0 and 30 lie on the middle plane and exist once; points 31 to 59 mirror 29 to
            // 1.
            const bool left = c > half;
            const int h = left ? columns - c : c;
            _grid.At(row, c) = ringPoint(sec, h, left, z);
        }
        _rowZ[static_cast<std::size_t>(row)] = z;
    };
    // A cap ring draws the end section in toward a level line across its middle (so the end
    // face is flat with evenly rounded edges), the line itself shrinking to a point in the
    // last rings. The nose leans back above the bumper line; the tail a little less.
    auto fillCap = [&](int row, const Ring& ring, int endIndex, int prevIndex, float sign) {
        const Section& end = sections[static_cast<std::size_t>(endIndex)];
        const Section& prev = sections[static_cast<std::size_t>(prevIndex)];
        const float zEnd = loft[static_cast<std::size_t>(endIndex)];
        const float dz = zEnd - loft[static_cast<std::size_t>(prevIndex)];
        float lo = 1e9f, hi = -1e9f, wide = 0.0f;
        for (const Vector2& p : end.Points) {
            lo = std::min(lo, p.y);
            hi = std::max(hi, p.y);
            wide = std::max(wide, p.x);
        }
        const float yc = lo + (hi - lo) * (sign > 0.0f ? 0.45f : 0.5f);
        // Half length of the level line: 0.85 wide and 0.7 high gives 0.5. It holds until Shrink
        // falls below 0.2, then closes in, to 0.25 at Shrink 0.1 and to nothing at the pole.
        const float core = std::max(0.0f, wide - 0.5f * (hi - lo)) * Clamp01(ring.Shrink / 0.2f);
        // The share of Reach a height receives. The nose gets 0.85 at the bottom, 1 around the
        // middle and 0.5 at the top; the tail 0.8, 1 and 0.7. It is 1 at yc, so the poles land on
        // Nose and Tail and the car keeps its Length.
        auto lean = [&](float y) {
            const float t = Clamp01((y - lo) / std::max(hi - lo, 0.01f));
            if (sign > 0.0f)
                return 0.85f + 0.15f * SmoothStep(0.0f, 0.35f, t) - 0.5f * SmoothStep(0.45f, 1.0f, t);
            return 0.8f + 0.2f * SmoothStep(0.0f, 0.35f, t) - 0.3f * SmoothStep(0.5f, 1.0f, t);
        };
        for (int c = 0; c < columns; ++c) {
            const bool left = c > half;
            const int h = left ? columns - c : c;
            const Vector3 e = ringPoint(end, h, left, zEnd);
            const Vector3 q = ringPoint(prev, h, left, zEnd - dz);
            // Change per metre toward the end, taken from the last two sections. Carrying it on
            // into the cap avoids a kink at the joint; the loft must therefore have at least two
            // rows.
            const Vector3 slope = (e - q) / std::fabs(dz);
            const float coreX = std::clamp(e.x, -core, core);
            // At the pole Shrink and core are both 0, so all columns fall on x = 0, y = yc and the
            // cap closes.
            const float x = coreX + (e.x - coreX) * ring.Shrink + slope.x * ring.Reach * ring.Shrink;
            const float y = yc + (e.y - yc) * ring.Shrink + slope.y * ring.Reach * ring.Shrink;
            _grid.At(row, c) = Vector3(x, y, zEnd + sign * ring.Reach * lean(y));
        }
        _rowZ[static_cast<std::size_t>(row)] = zEnd + sign * ring.Reach * lean(yc);
    };

    // Rear cap (pole first), loft, nose cap.
    const int loftCount = static_cast<int>(loft.size());
    for (int k = 0; k < CapRings; ++k) {
        // The rear table runs outward from the loft, the rows from the pole inward, so the order
        // is turned round: ring 0 goes to row 8 and the pole to row 0.
        const int row = CapRings - 1 - k;
        fillCap(row, rear[static_cast<std::size_t>(k)], 0, 1, -1.0f);
    }
    for (int i = 0; i < loftCount; ++i)
        fillRow(CapRings + i, sections[static_cast<std::size_t>(i)], loft[static_cast<std::size_t>(i)]);
    for (int k = 0; k < CapRings; ++k)
        fillCap(CapRings + loftCount + k, front[static_cast<std::size_t>(k)], loftCount - 1, loftCount - 2, 1.0f);
    // The cap cells face along the car, so they are flattened in XY; this includes the row of
    // cells joining each cap to the loft.
    for (int r = 0; r < CapRings; ++r) {
        _grid.RowFlattening[static_cast<std::size_t>(r)] = EGridFlattening::PlaneXY;
        _grid.RowFlattening[static_cast<std::size_t>(rows - 2 - r)] = EGridFlattening::PlaneXY;
    }
    _loftFirst = CapRings;
    _loftLast = CapRings + loftCount - 1;
    // Needs all points in place, so it comes last.
    _grid.ComputeNormals();
}

// Searches the loft rows only, so a z beyond them gives the first or last loft row, never a cap
// ring. On a tie the row nearer the tail wins.
int BodySurface::RowAt(float z) const
{
    int best = _loftFirst;
    for (int r = _loftFirst; r <= _loftLast; ++r)
        if (std::fabs(_rowZ[static_cast<std::size_t>(r)] - z) < std::fabs(_rowZ[static_cast<std::size_t>(best)] - z))
            best = r;
    return best;
}

// Cells mirror differently from points, as each lies between two columns: of 60 cells, 30 pairs
// with 29 and 59 with 0. Using the point rule here would be off by one.
int BodySurface::HalfOfCell(int cellColumn, bool& left) const
{
    const int half = _rails.Centre;
    left = cellColumn >= half;
    return left ? 2 * half - 1 - cellColumn : cellColumn;
}

} // namespace Content::Cars
