// The generated car models: every part a car template needs, closed shells with outward
// normals, UV islands inside [0,1] that never overlap and leave texels outside, sizes that
// match the shape, doors that open outward, anchors in place, and the same bytes every time.
#include "content/cars/geometry/CarGeometryGenerator.h"
#include "content/cars/geometry/CarShapes.h"
#include "engine/paint/TexelSurfaceMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <tuple>

namespace CarGeometryTests {
namespace {

using namespace Content::Cars;
using Engine::Vector2;
using Engine::Vector3;

// Returns a reference into the static map. Map nodes do not move when others are added, so a test
// may hold two models at once, as the proportion test below does. The id must belong to a known
// shape, because the result of Find is dereferenced without a check.
const CarModelGeometry& ModelOf(const std::string& id)
{
    // Generated once per run: the models are large and the generator is deterministic.
    static std::map<std::string, CarModelGeometry> models;
    auto found = models.find(id);
    if (found == models.end())
        found = models.emplace(id, CarGeometryGenerator::Generate(*CarShapes::Find(id))).first;
    return found->second;
}

// Gives the parameterised suite one id per shape, so a shape added to CarShapes::All is tested
// without a change here.
std::vector<std::string> ModelIds()
{
    std::vector<std::string> ids;
    for (const CarShape& shape : CarShapes::All())
        ids.push_back(shape.Id);
    return ids;
}

class CarModel : public ::testing::TestWithParam<std::string> {
protected:
    const CarModelGeometry& Model() const { return ModelOf(GetParam()); }
};

// -- closedness: after welding equal positions, every edge is met once in each direction.
struct ClosedReport {
    // Counts directed edges: the rim of a square hole adds four, one for each side that has no
    // partner running the other way.
    int UnmatchedEdges = 0;
    // Signed: positive when the faces wind outward, negative when the whole shell is inside out.
    double Volume = 0.0;
};

// Points closer than a hundredth of a millimetre are one point.
std::vector<int> Weld(const std::vector<Vector3>& points)
{
    // Cell is ten times Near, so two points within Near of each other lie in the same cell or in
    // touching ones. Searching the 27 cells around a point is therefore enough, and far cheaper
    // than comparing all pairs.
    constexpr float Cell = 1e-4f, Near = 1e-5f;
    std::map<std::tuple<long, long, long>, std::vector<int>> grid;
    std::vector<int> weld(points.size());
    int next = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 p = points[i];
        // Floor, not plain rounding or truncation, keeps the cells equally wide across zero: x =
        // 0.00026 falls in cell 2 and x = -0.00001 in cell -1.
        const long cx = std::lround(std::floor(p.x / Cell)), cy = std::lround(std::floor(p.y / Cell)), cz = std::lround(std::floor(p.z / Cell));
        int found = -1;
        for (long dx = -1; dx <= 1 && found < 0; ++dx)
            for (long dy = -1; dy <= 1 && found < 0; ++dy)
                for (long dz = -1; dz <= 1 && found < 0; ++dz) {
                    auto cell = grid.find({cx + dx, cy + dy, cz + dz});
                    if (cell == grid.end())
                        continue;
                    for (int j : cell->second)
                        if ((points[static_cast<std::size_t>(j)] - p).sqrMagnitude() < Near * Near) {
                            // Takes over the group of the first near point found. Groups that
                            // already exist are not merged, so the result can depend on the order
                            // of the points when three of them form a chain.
                            found = weld[static_cast<std::size_t>(j)];
                            break;
                        }
                }
        // Group numbers run from 0 without gaps, in the order in which new positions appear.
        weld[i] = found >= 0 ? found : next++;
        // Welded points enter the grid too, so a later point can join a group through any of its
        // members and not just through the first.
        grid[{cx, cy, cz}].push_back(static_cast<int>(i));
    }
    return weld;
}

// Works on welded indices, because vertices are split where normals or UVs change and the raw
// indices would show a border at each such seam. In a closed shell with consistent winding,
// neighbouring triangles run along their common edge in opposite directions.
ClosedReport CheckClosed(const Engine::Mesh& mesh)
{
    const std::vector<int> weld = Weld(mesh.vertices());
    std::map<std::pair<int, int>, int> edges;
    ClosedReport report;
    const auto all = mesh.triangles();
    for (std::size_t t = 0; t + 2 < all.size(); t += 3) {
        const int v[3] = {weld[all[t]], weld[all[t + 1]], weld[all[t + 2]]};
        // A triangle that collapses when welded has no area, yet its edges would still be counted.
        // Corners 1, 1, 2 would add 1-1, 1-2 and 2-1 and spoil the count of the real neighbours.
        if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2])
            continue;
        for (int k = 0; k < 3; ++k)
            ++edges[{v[k], v[(k + 1) % 3]}];
        const Vector3 a = mesh.vertices()[all[t]], b = mesh.vertices()[all[t + 1]], c = mesh.vertices()[all[t + 2]];
        // Signed volume of the tetrahedron between the origin and the triangle. Over a closed
        // shell the parts outside it cancel, so the sum is the enclosed volume wherever the origin
        // lies.
        report.Volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // An edge used twice one way and once the other is reported for both directions, so it
        // adds two. This also catches three faces meeting in one edge, not just holes.
        if (count != 1 || back == edges.end() || back->second != 1)
            ++report.UnmatchedEdges;
    }
    return report;
}

// -- UV layout of one sub-mesh rasterised at texel centres: covered and doubly covered texels.
struct UvReport {
    int Covered = 0;
    int Overlapped = 0;
    bool Inside = true;
};

// Tests each texel centre against the triangles whose box reaches it. The channel picks the UV
// set, and size is the side of the square texel grid.
UvReport RasteriseUv(const Engine::Mesh& mesh, int subMesh, int channel, int size)
{
    UvReport report;
    std::vector<uint8_t> count(static_cast<std::size_t>(size * size), 0);
    const auto& uv = mesh.uv(channel);
    const auto& tris = mesh.GetTriangles(subMesh);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vector2 a = uv[tris[t]], b = uv[tris[t + 1]], c = uv[tris[t + 2]];
        for (const Vector2& p : {a, b, c})
            report.Inside = report.Inside && p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
        // Twice the signed area. Dividing by it with its sign kept gives positive weights inside
        // the triangle for either winding, so mirrored islands are counted like the others.
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        // Avoids a division by nearly zero. The corners were tested against [0,1] above, so even a
        // degenerate triangle can clear Inside.
        if (std::fabs(area) < 1e-12f)
            continue;
        // The box is rounded outward and clamped to the grid, so UVs outside [0,1] cannot index
        // past the count array; they show up through Inside instead.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}) * size)));
        const int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}) * size)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}) * size)));
        const int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}) * size)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // The half texel moves the sample to the centre: at size 256, texel 0 is sampled
                // at about 0.00195.
                const Vector2 p((static_cast<float>(x) + 0.5f) / size, (static_cast<float>(y) + 0.5f) / size);
                const float w0 = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
                const float w1 = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
                const float w2 = 1.0f - w0 - w1;
                // The small margin leaves out centres that lie on an edge. Two triangles sharing
                // that edge would otherwise both claim the texel and look like an overlap.
                if (w0 > 1e-4f && w1 > 1e-4f && w2 > 1e-4f) {
                    uint8_t& n = count[static_cast<std::size_t>(y * size + x)];
                    // Stops at 2, which is all the report needs, and so cannot wrap round to 0
                    // under many stacked triangles.
                    n = static_cast<uint8_t>(std::min(n + 1, 2));
                }
            }
    }
    for (uint8_t n : count) {
        report.Covered += n > 0 ? 1 : 0;
        report.Overlapped += n > 1 ? 1 : 0;
    }
    return report;
}

// Uses the engine's own texel map rather than the rasteriser above, so the share reflects the
// texels painting will find mapped. The whole square is the divisor, gaps between islands
// included.
float MaskCoverage(const Engine::Mesh& mesh, int subMesh, int size)
{
    const auto& tris = mesh.GetTriangles(subMesh);
    Engine::TexelMapInput input{mesh.vertices(), mesh.uv(0), tris, size, size};
    const Engine::TexelSurfaceMap map(input);
    return static_cast<float>(map.mappedCount()) / static_cast<float>(size * size);
}

TEST_P(CarModel, HasEveryPartACarTemplateNeeds)
{
    const CarModelGeometry& model = Model();
    // Reduces the door count to the number of side doors: 5 gives 4 and 3 gives 2. Doors and door
    // panels must both match it.
    const int doors = model.Shape.DoorCount >= 4 ? 4 : 2;
    const std::pair<ECarPartRole, int> expected[] = {
        {ECarPartRole::Body, 1},        {ECarPartRole::Bonnet, 1},       {ECarPartRole::BootLid, 1},
        {ECarPartRole::BumperFront, 1}, {ECarPartRole::BumperRear, 1},   {ECarPartRole::Door, doors},
        {ECarPartRole::Windscreen, 1},  {ECarPartRole::RearWindow, 1},   {ECarPartRole::HeadLight, 2},
        {ECarPartRole::TailLight, 2},   {ECarPartRole::Mirror, 2},       {ECarPartRole::Wheel, 4},
        {ECarPartRole::Tyre, 4},        {ECarPartRole::Rim, 4},          {ECarPartRole::BrakeDisc, 4},
        {ECarPartRole::FoamLayer, 1},   {ECarPartRole::FenderMud, 4},    {ECarPartRole::InteriorShell, 1},
        {ECarPartRole::Dashboard, 1},   {ECarPartRole::SteeringWheel, 1}, {ECarPartRole::Seat, 4},
        {ECarPartRole::Mat, 4},         {ECarPartRole::DoorPanel, doors}, {ECarPartRole::GearStick, 1},
        {ECarPartRole::FootPedals, 1},  {ECarPartRole::RearViewMirror, 1},
    };
    for (const auto& [role, count] : expected)
        EXPECT_EQ(static_cast<int>(model.PartsOf(role).size()), count) << "role " << static_cast<int>(role);
    // A lower bound, since a body may have fixed side windows besides those in its doors.
    EXPECT_GE(model.PartsOf(ECarPartRole::SideWindow).size(), static_cast<std::size_t>(doors));
    EXPECT_GE(model.PartsOf(ECarPartRole::HardDirt).size(), 3u);

    std::set<std::string> seen;
    for (const CarPartGeometry& part : model.Parts) {
        // Names serve as keys for Find, for Parent links and for anchors, so a duplicate would
        // make one of the two parts unreachable by name.
        EXPECT_TRUE(seen.insert(part.Name).second) << "two parts named " << part.Name;
        if (!part.Parent.empty()) {
            // Code that walks the list once and hangs a part from an object it has already made,
            // as the view renderer does, depends on this order.
            EXPECT_TRUE(seen.count(part.Parent)) << part.Name << " comes before its parent " << part.Parent;
        }
        if (part.Role == ECarPartRole::Wheel) {
            // A wheel is a bare node that gives a position, so the mesh checks below do not apply
            // to it.
            EXPECT_FALSE(part.HasMesh());
            continue;
        }
        ASSERT_TRUE(part.HasMesh()) << part.Name;
        // The surfaces choose the materials by sub-mesh index, so there must be exactly one for
        // each sub-mesh.
        EXPECT_EQ(static_cast<int>(part.SubMeshSurfaces.size()), part.Mesh->subMeshCount()) << part.Name;
        EXPECT_EQ(part.Mesh->normals().size(), part.Mesh->vertices().size()) << part.Name;
        EXPECT_EQ(part.Mesh->uv(1).size(), part.Mesh->vertices().size()) << part.Name;
    }
    // The windows of the doors open with them.
    for (const CarPartGeometry* window : model.PartsOf(ECarPartRole::SideWindow))
        if (window->Name.find("_Q") == std::string::npos) {
            // Windows with _Q in their name are exempt from hanging on a door. For the rest the
            // parent must exist, as the result of Find is used directly.
            EXPECT_EQ(model.Find(window->Parent)->Role, ECarPartRole::Door) << window->Name;
        }
}

// Looks only at parts that declare themselves Closed; open sheets have no inside to measure.
TEST_P(CarModel, ClosedPartsAreClosedWithOutwardNormals)
{
    for (const CarPartGeometry& part : Model().Parts) {
        if (!part.HasMesh() || !part.Closed)
            continue;
        const ClosedReport report = CheckClosed(*part.Mesh);
        EXPECT_EQ(report.UnmatchedEdges, 0) << part.Name;
        // The sign means little unless the edge check above also holds, since an open shell has a
        // volume that shifts with the origin.
        EXPECT_GT(report.Volume, 0.0) << part.Name << " encloses negative volume: faces point inward";
        // Vertex normals agree with the faces they belong to.
        const auto& n = part.Mesh->normals();
        const auto& p = part.Mesh->vertices();
        // by area: slivers in hidden corners (wheel wells, shut faces) may turn.
        for (int s = 0; s < part.Mesh->subMeshCount(); ++s) {
            double area = 0.0, against = 0.0;
            const auto& all = part.Mesh->GetTriangles(s);
            for (std::size_t t = 0; t + 2 < all.size(); t += 3) {
                // The length of this cross product is twice the face area. Both sums carry the
                // same factor, so it drops out of the comparison.
                const Vector3 face = Vector3::Cross(p[all[t + 1]] - p[all[t]], p[all[t + 2]] - p[all[t]]);
                area += face.magnitude();
                // The sum of the three corner normals stands for their average. A sum at right
                // angles to the face counts as against it.
                if (Vector3::Dot(face, n[all[t]] + n[all[t + 1]] + n[all[t + 2]]) <= 0.0f)
                    against += face.magnitude();
            }
            // One percent of the sub-mesh's area may disagree. A sub-mesh without area passes, as
            // both sums are zero.
            EXPECT_LE(against, area * 0.01) << part.Name << " sub-mesh " << s;
        }
    }
}

TEST_P(CarModel, UvIslandsStayInsideAndApart)
{
    for (const CarPartGeometry& part : Model().Parts) {
        if (!part.HasMesh() || part.Role == ECarPartRole::FenderMud)
            continue;
        for (int s = 0; s < part.Mesh->subMeshCount(); ++s)
            for (int channel : {0, 1}) {
                const UvReport report = RasteriseUv(*part.Mesh, s, channel, 256);
                EXPECT_TRUE(report.Inside) << part.Name << " sub-mesh " << s << " UV" << channel;
                // Integer division sets the tolerance: 40000 covered texels allow 80 doubly
                // covered ones, and fewer than 500 allow none.
                EXPECT_LE(report.Overlapped, report.Covered / 500) << part.Name << " sub-mesh " << s << " UV" << channel;
                // At least one of the 65536 texels must stay free, so a layout that fills the
                // whole square fails.
                EXPECT_LT(report.Covered, 256 * 256) << part.Name << " sub-mesh " << s << " UV" << channel;
            }
    }
}

TEST_P(CarModel, PaintMasksReachMostButNotAllTexels)
{
    for (const CarPartGeometry& part : Model().Parts) {
        // A negative index means that the part has no painted sub-mesh, and the part is passed
        // over.
        const int paint = part.SubMeshOf(ECarSurface::Paint);
        if (!part.HasMesh() || paint < 0 || part.Role == ECarPartRole::Mirror)
            continue;
        for (int size : {64, 128}) {
            const float share = MaskCoverage(*part.Mesh, paint, size);
            // At size 64 there are 4096 texels, so more than 2048 and fewer than about 3973 must
            // be mapped. The second size makes sure that the share does not hinge on one
            // resolution.
            EXPECT_GT(share, 0.5f) << part.Name << " at " << size;
            EXPECT_LT(share, 0.97f) << part.Name << " at " << size;
        }
    }
}

TEST_P(CarModel, SizeMatchesItsShape)
{
    const CarModelGeometry& model = Model();
    const CarShape& shape = model.Shape;
    Engine::Bounds body;
    bool first = true;
    for (ECarPartRole role : {ECarPartRole::Body, ECarPartRole::Bonnet, ECarPartRole::BootLid, ECarPartRole::BumperFront,
                              ECarPartRole::BumperRear, ECarPartRole::Door})
        for (const CarPartGeometry* part : model.PartsOf(role)) {
            Engine::Bounds b = part->Mesh->bounds();
            // Mesh bounds are local to the part, so they are shifted to the car's root before
            // joining. Only the position is applied, so a turn in the root pose would not show in
            // the box.
            b.center = b.center + model.RootPose(*part).Position;
            if (first)
                body = b;
            else
                body.Encapsulate(b);
            // The first box replaces the default one, so the union is not stretched by a box that
            // belongs to no part.
            first = false;
        }
    EXPECT_NEAR(body.size().z, shape.Length, 0.04f);
    EXPECT_NEAR(body.size().x, shape.Width, 0.05f);
    // The roof is the highest paint (roof rails stand above it).
    const CarPartGeometry& shell = *model.Find("Body");
    float roof = 0.0f;
    // Walks the paint indices instead of taking the mesh bounds, which would include the rails.
    // The heights are the shell's own, so this counts on Body having its origin at ground level.
    for (uint32_t index : shell.Mesh->GetTriangles(shell.SubMeshOf(ECarSurface::Paint)))
        roof = std::max(roof, shell.Mesh->vertices()[index].y);
    EXPECT_NEAR(roof, shape.Height, 0.03f);
    EXPECT_LT(body.max().y, shape.Height + 0.08f);
    EXPECT_NEAR(body.min().y, shape.GroundClearance, 0.03f);
    EXPECT_GE(shape.Length, 3.9f);
    EXPECT_LE(shape.Length, 4.8f);
    for (const CarPartGeometry* tyre : model.PartsOf(ECarPartRole::Tyre)) {
        const Vector3 centre = model.RootPose(*tyre).Position;
        // Centre height minus half the tyre's height is its lowest point: a centre at 0.31 with a
        // half height of 0.31 gives 0, the ground.
        EXPECT_NEAR(centre.y - tyre->Mesh->bounds().extents.y, 0.0f, 0.01f) << tyre->Name << " stands on the ground";
        // The outer face of the tyre may stand out from the nominal side of the car by no more
        // than 5 mm.
        EXPECT_LT(std::fabs(centre.x) + tyre->Mesh->bounds().extents.x, shape.Width * 0.5f + 0.005f) << tyre->Name;
    }
    const int bodyTriangles = static_cast<int>(model.Find("Body")->Mesh->triangles().size() / 3);
    // The lower bound catches a body that lost much of its detail, and the upper ones keep the
    // body and the whole car within a triangle budget.
    EXPECT_GT(bodyTriangles, 8000);
    EXPECT_LT(bodyTriangles, 25000);
    EXPECT_LT(model.TriangleCount(), 120000);
}

TEST_P(CarModel, DoorsSwingOutward)
{
    const CarModelGeometry& model = Model();
    for (const CarPartGeometry* door : model.PartsOf(ECarPartRole::Door)) {
        // The centre is in the door's own space, whose origin is the point it turns about.
        // Rotating this vector therefore swings the door on its hinge.
        const Vector3 centre = door->Mesh->bounds().center;
        const Vector3 open = Engine::Quaternion::AngleAxis(door->OpenAngle, door->HingeAxis) * centre;
        // Doors sit on both sides of x = 0, so the sign turns outward movement into a positive
        // number. A left door whose centre moves by -0.6 in x gives +0.6.
        const float side = door->LocalPosition.x > 0.0f ? 1.0f : -1.0f;
        EXPECT_GT((open.x - centre.x) * side, 0.3f) << door->Name;
    }
}

TEST_P(CarModel, AnchorsLieWhereTheyBelong)
{
    const CarModelGeometry& model = Model();
    const int holes = model.Shape.RimSpokes;
    // Each of the four wheels has as many holes as spokes, so 5 spokes call for 20 anchors.
    EXPECT_EQ(static_cast<int>(model.AnchorsOf(ECarAnchorKind::RimHole).size()), 4 * holes);
    EXPECT_EQ(model.AnchorsOf(ECarAnchorKind::WheelCentre).size(), 4u);
    EXPECT_GE(model.AnchorsOf(ECarAnchorKind::Trash).size(), 6u);
    EXPECT_GE(model.AnchorsOf(ECarAnchorKind::InteriorDirt).size(), 3u);
    EXPECT_EQ(model.AnchorsOf(ECarAnchorKind::Leaves).size(), 1u);
    EXPECT_GE(model.AnchorsOf(ECarAnchorKind::PaintScratch).size(), 4u);
    EXPECT_GE(model.AnchorsOf(ECarAnchorKind::SeatDamage).size(), 4u);
    for (ECarAnchorKind kind : {ECarAnchorKind::CameraFoam, ECarAnchorKind::CameraPressureWasher, ECarAnchorKind::CameraInterior,
                                ECarAnchorKind::CameraInteriorTrash})
        EXPECT_GE(model.AnchorsOf(kind).size(), 2u);
    for (const char* view : {"Front", "Side", "Back", "ThreeQuarter", "Interior"})
        EXPECT_NE(model.FindAnchor(view), nullptr) << view;

    for (const CarAnchor& anchor : model.Anchors) {
        if (!anchor.Part.empty()) {
            // Stops the test here, because the part is dereferenced further down.
            ASSERT_NE(model.Find(anchor.Part), nullptr) << anchor.Name;
        }
        // Relies on the order of the enum: CameraView and the kinds after it are treated as
        // cameras. A kind that is not a camera must be declared before it.
        if (anchor.Kind >= ECarAnchorKind::CameraView) {
            EXPECT_GT(anchor.FieldOfView, 10.0f) << anchor.Name;
            // Position and target must lie clearly apart, or the view would have no usable
            // direction.
            EXPECT_GT((anchor.Target - anchor.Position).magnitude(), 0.3f) << anchor.Name;
            // Trash views also see the trash, which lies at anchors of its own.
            for (const std::string& part : anchor.VisibleParts)
                EXPECT_TRUE(model.Find(part) != nullptr || model.FindAnchor(part) != nullptr) << anchor.Name << " sees " << part;
            continue;
        }
        // These kinds may lie away from the surface of their part, and an anchor without a part
        // has nothing to be compared with.
        if (anchor.Kind == ECarAnchorKind::Leaves || anchor.Kind == ECarAnchorKind::InteriorDirt || anchor.Part.empty())
            continue;
        // Points on a part lie on (or within a few centimetres of) that part.
        const CarPartGeometry& part = *model.Find(anchor.Part);
        if (!part.HasMesh()) {
            // A part without a mesh has no bounds, so the anchor has to sit at its origin to
            // within a centimetre.
            EXPECT_LT((model.RootPose(part).Position - anchor.Position).magnitude(), 0.01f) << anchor.Name;
            continue;
        }
        Engine::Bounds b = part.Mesh->bounds();
        b.center = b.center + model.RootPose(part).Position;
        b.Expand(0.1f);
        // A box test catches an anchor placed in the wrong space or on the wrong part, but does
        // not prove that it touches the surface.
        EXPECT_TRUE(b.Contains(anchor.Position)) << anchor.Name << " is not on " << anchor.Part;
    }
}

// Compares a fresh generation with the cached one. Taking both from ModelOf would compare an
// object with itself.
TEST(CarModelGeometry, SameShapeGivesTheSameBytes)
{
    const CarShape shape = *CarShapes::Find("city_sedan");
    const CarModelGeometry a = CarGeometryGenerator::Generate(shape);
    const CarModelGeometry& b = ModelOf("city_sedan");
    // The loop indexes both lists together, so differing lengths must end the test first.
    ASSERT_EQ(a.Parts.size(), b.Parts.size());
    auto same = [](const auto& x, const auto& y) {
        // Compares bits rather than values, so even 0.0 against -0.0 counts as a difference. The
        // test for empty keeps memcmp from being handed the null pointer that an empty vector may
        // return.
        return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0);
    };
    for (std::size_t i = 0; i < a.Parts.size(); ++i) {
        const CarPartGeometry &pa = a.Parts[i], &pb = b.Parts[i];
        EXPECT_EQ(pa.Name, pb.Name);
        EXPECT_EQ(std::memcmp(&pa.LocalPosition, &pb.LocalPosition, sizeof(Vector3)), 0) << pa.Name;
        if (!pa.HasMesh())
            continue;
        EXPECT_TRUE(same(pa.Mesh->vertices(), pb.Mesh->vertices())) << pa.Name;
        EXPECT_TRUE(same(pa.Mesh->normals(), pb.Mesh->normals())) << pa.Name;
        EXPECT_TRUE(same(pa.Mesh->uv(0), pb.Mesh->uv(0))) << pa.Name;
        EXPECT_TRUE(same(pa.Mesh->uv(1), pb.Mesh->uv(1))) << pa.Name;
        EXPECT_TRUE(same(pa.Mesh->triangles(), pb.Mesh->triangles())) << pa.Name;
    }
    // As with the parts, equal lengths are needed before both lists are indexed together.
    ASSERT_EQ(a.Anchors.size(), b.Anchors.size());
    for (std::size_t i = 0; i < a.Anchors.size(); ++i)
        EXPECT_EQ(std::memcmp(&a.Anchors[i].Position, &b.Anchors[i].Position, sizeof(Vector3)), 0) << a.Anchors[i].Name;
}

TEST(CarModelGeometry, ModelsCoverEveryStyleAndDiffer)
{
    std::set<ECarBodyStyle> styles;
    for (const CarShape& shape : CarShapes::All())
        styles.insert(shape.Style);
    // The set drops repeats, so this counts distinct styles however many shapes share one. A new
    // style needs a new number here.
    EXPECT_EQ(styles.size(), 4u);
    EXPECT_FALSE(CarShapes::Find("no_such_car").has_value());
    // Two shapes give bodies of different proportions.
    const auto& mini = ModelOf("hatch_mini");
    const auto& suv = ModelOf("offroad_trail");
    // Compares the heights of the two shells; a generator that ignored the shape's proportions
    // would give a difference near zero.
    EXPECT_GT(suv.Find("Body")->Mesh->bounds().size().y - mini.Find("Body")->Mesh->bounds().size().y, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Models, CarModel, ::testing::ValuesIn(ModelIds()));

} // namespace
} // namespace CarGeometryTests
