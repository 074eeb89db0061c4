#include "engine/core/Transform.h"
#include "engine/core/Vector3Int.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/slicing/MeshSlicer.h"
#include "tests/support/FrameDriver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Engine {
namespace {

// Signed volume by the divergence theorem; positive for a closed mesh whose faces face out.
float Volume(const Mesh& mesh)
{
    double v = 0;
    const auto tris = mesh.triangles();
    const auto& p = mesh.vertices();
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        v += Vector3::Dot(p[tris[i]], Vector3::Cross(p[tris[i + 1]], p[tris[i + 2]]));
    return static_cast<float>(v / 6.0);
}

// Closed: after welding by position every edge is used once in each direction.
bool IsClosed(const Mesh& mesh)
{
    auto key = [](Vector3 p) { return std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)); };
    std::map<std::pair<decltype(key({})), decltype(key({}))>, int> directed;
    const auto tris = mesh.triangles();
    const auto& p = mesh.vertices();
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            const auto a = key(p[tris[i + e]]), b = key(p[tris[i + (e + 1) % 3]]);
            if (a != b)
                ++directed[{a, b}];
        }
    for (const auto& [edge, count] : directed) {
        auto back = directed.find({edge.second, edge.first});
        if (back == directed.end() || back->second != count)
            return false;
    }
    return !directed.empty();
}

// Total area of one sub-mesh's triangles.
float Area(const Mesh& mesh, int subMesh)
{
    double area = 0;
    const auto& tris = mesh.GetTriangles(subMesh);
    const auto& p = mesh.vertices();
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        area += 0.5 * Vector3::Cross(p[tris[i + 1]] - p[tris[i]], p[tris[i + 2]] - p[tris[i]]).magnitude();
    return static_cast<float>(area);
}

// Unit cubes at the given cells, faces between two cells left out: an L, a frame, anything
// blocky, closed and facing out.
std::shared_ptr<Mesh> Blocks(const std::vector<Vector3Int>& cells)
{
    const auto cube = PrimitiveMeshes::Cube();
    auto has = [&](Vector3Int c) { return std::find(cells.begin(), cells.end(), c) != cells.end(); };
    std::vector<Vector3> vertices, normals;
    std::vector<std::uint32_t> triangles;
    for (const Vector3Int& cell : cells) {
        const Vector3 centre(static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z));
        for (int face = 0; face < 6; ++face) {
            const Vector3 n = cube->normals()[static_cast<size_t>(face) * 4];
            if (has(Vector3Int(cell.x + static_cast<int>(n.x), cell.y + static_cast<int>(n.y), cell.z + static_cast<int>(n.z))))
                continue;
            const auto base = static_cast<std::uint32_t>(vertices.size());
            for (int k = 0; k < 4; ++k) {
                vertices.push_back(cube->vertices()[static_cast<size_t>(face) * 4 + k] + centre);
                normals.push_back(n);
            }
            triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    auto mesh = std::make_shared<Mesh>("Blocks");
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTriangles(triangles);
    return mesh;
}

// The cells of a square ring of side `size` in the z = 0 layer.
std::vector<Vector3Int> Ring(int size)
{
    std::vector<Vector3Int> cells;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            if (x == 0 || y == 0 || x == size - 1 || y == size - 1)
                cells.emplace_back(x, y, 0);
    return cells;
}

class Slicing : public Testing::FrameDriver {
protected:
    GameObject* MakeCube()
    {
        GameObject* go = Create("pane");
        go->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Cube());
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Lit"));
        go->SetLayer(7);
        return go;
    }
};

TEST_F(Slicing, TheFixtureCubeIsClosedAndOutwardFacing)
{
    const auto cubeMesh = PrimitiveMeshes::Cube();
    const Mesh& cube = *cubeMesh;
    EXPECT_TRUE(IsClosed(cube));
    EXPECT_NEAR(Volume(cube), 1.0f, 1e-4f);
}

TEST_F(Slicing, CuttingACubeGivesTwoClosedPiecesWhoseVolumesAddUp)
{
    struct Case {
        Vector3 normal;
        Vector3 point;
        float positiveVolume;
    } cases[] = {
        {{1, 0, 0}, {0.1f, 0, 0}, 0.4f},
        {{0, 1, 0}, {0, -0.25f, 0}, 0.75f},
        {{1, 0, 1}, {0, 0, 0}, 0.5f},           // diagonal through the centre
        {{0.3f, 0.2f, 1}, {0.05f, 0.1f, 0}, -1}, // oblique: only the sum is checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.normal.x << ", " << c.normal.y << ", " << c.normal.z);
        GameObject* cube = MakeCube();
        auto cap = std::make_shared<Material>("Glass");
        const auto pieces = MeshSlicer::Slice(*cube, Plane(c.normal, c.point), cap);
        ASSERT_EQ(pieces.size(), 2u);
        const Mesh& a = *pieces[0]->GetComponent<MeshFilter>()->sharedMesh();
        const Mesh& b = *pieces[1]->GetComponent<MeshFilter>()->sharedMesh();
        EXPECT_TRUE(IsClosed(a));
        EXPECT_TRUE(IsClosed(b));
        EXPECT_NEAR(Volume(a) + Volume(b), 1.0f, 1e-4f);
        if (c.positiveVolume > 0) {
            EXPECT_NEAR(Volume(a), c.positiveVolume, 1e-4f);
        }
        // The source's sub-mesh keeps its material; the cut faces are one more sub-mesh.
        auto* renderer = pieces[0]->GetComponent<MeshRenderer>();
        ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
        EXPECT_EQ(renderer->sharedMaterials()[1], cap);
        EXPECT_EQ(a.subMeshCount(), 2);
        EXPECT_FALSE(a.GetTriangles(1).empty());
        EXPECT_EQ(pieces[0]->layer(), 7);
    }
}

TEST_F(Slicing, ConcaveAndHoledCutsAreCappedExactly)
{
    std::vector<Vector3Int> frameWithIsland = Ring(5);
    frameWithIsland.emplace_back(2, 2, 0); // a block alone in the middle of the hole
    struct Case {
        const char* name;
        std::vector<Vector3Int> cells;
        Vector3 normal;
        Vector3 point;
        float crossSection; // where the plane is square to the layer
        float positiveVolume; // < 0: only the sum is checked
    } cases[] = {
        {"L", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 1}, {0, 0, 0.2f}, 3.0f, 0.9f},
        {"L, oblique", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0.1f, 0.2f, 1}, {0.5f, 0.5f, 0}, 3.0f, -1},
        // Not star-shaped: no point inside sees the whole outline, so no fan can fill it.
        {"U", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, {0, 2, 0}, {2, 2, 0}}, {0, 0, 1}, {0, 0, 0}, 7.0f, 3.5f},
        {"frame", Ring(3), {0, 0, -1}, {0, 0, 0.1f}, 8.0f, 8 * 0.6f},
        {"frame, oblique", Ring(3), {0.05f, 0.1f, 1}, {1, 1, 0}, 8.0f, -1},
        {"two blocks touching along an edge", {{0, 0, 0}, {1, 1, 0}}, {0, 0, 1}, {0, 0, 0.3f}, 2.0f, 0.4f},
        {"frame with an island", frameWithIsland, {0, 0, 1}, {0, 0, -0.25f}, 17.0f, 17 * 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto solid = Blocks(c.cells);
        ASSERT_TRUE(IsClosed(*solid));
        GameObject* go = Create(c.name);
        go->AddComponent<MeshFilter>()->SetSharedMesh(solid);
        const auto pieces = MeshSlicer::Slice(*go, Plane(c.normal, c.point), std::make_shared<Material>("Cap"));
        ASSERT_EQ(pieces.size(), 2u);
        const Mesh& a = *pieces[0]->GetComponent<MeshFilter>()->sharedMesh();
        const Mesh& b = *pieces[1]->GetComponent<MeshFilter>()->sharedMesh();
        EXPECT_TRUE(IsClosed(a));
        EXPECT_TRUE(IsClosed(b));
        EXPECT_NEAR(Volume(a) + Volume(b), static_cast<float>(c.cells.size()), 1e-3f);
        if (c.positiveVolume >= 0) {
            EXPECT_NEAR(Volume(a), c.positiveVolume, 1e-3f);
        }
        // The cap is the cross-section: the layer's area stretched by the plane's tilt.
        const float expected = c.crossSection * c.normal.magnitude() / std::fabs(c.normal.z);
        EXPECT_NEAR(Area(a, 1), expected, 1e-3f);
        EXPECT_NEAR(Area(b, 1), expected, 1e-3f);
    }
}

TEST_F(Slicing, ManyObliqueCutsOfMeshesWithSeamsGiveClosedPieces)
{
    // The sphere repeats its vertices along the UV seam and the frame along every hard edge:
    // cut points there must weld into one outline.
    struct Solid {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vector3 centre;
    } solids[] = {{"sphere", PrimitiveMeshes::Sphere(0.5f, 24, 16), Vector3::zero()}, {"frame", Blocks(Ring(3)), Vector3(1, 1, 0)}};
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) - 0.5f;
    };
    for (const Solid& solid : solids) {
        SCOPED_TRACE(solid.name);
        ASSERT_TRUE(IsClosed(*solid.mesh));
        const float volume = Volume(*solid.mesh);
        for (int i = 0; i < 40; ++i) {
            const Vector3 normal(next(), next(), next());
            const Vector3 point = solid.centre + Vector3(next(), next(), next()) * 0.4f;
            Mesh positive, negative;
            if (!MeshSlicer::Split(*solid.mesh, Plane(normal.normalized(), point), positive, negative))
                continue;
            SCOPED_TRACE(i);
            EXPECT_TRUE(IsClosed(positive));
            EXPECT_TRUE(IsClosed(negative));
            EXPECT_NEAR(Volume(positive) + Volume(negative), volume, 1e-3f);
        }
    }
}

TEST_F(Slicing, PiecesTakeTheSourcePoseAndTheWorldPlane)
{
    GameObject* cube = MakeCube();
    cube->transform()->SetPosition({10, 0, 0});
    cube->transform()->SetLocalScale({2, 2, 2});
    // World plane x = 10.5: a quarter of the 2-unit cube lies on its positive side.
    const auto pieces = MeshSlicer::Slice(*cube, Plane(Vector3(1, 0, 0), Vector3(10.5f, 0, 0)), nullptr);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->transform()->position(), Vector3(10, 0, 0));
    EXPECT_EQ(pieces[0]->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(Volume(*pieces[0]->GetComponent<MeshFilter>()->sharedMesh()), 0.25f, 1e-4f); // local units
    EXPECT_TRUE(cube->activeSelf()); // the source is left as it is
}

TEST_F(Slicing, APlaneThatMissesGivesNoPieces)
{
    GameObject* cube = MakeCube();
    EXPECT_TRUE(MeshSlicer::Slice(*cube, Plane(Vector3(0, 0, 1), Vector3(0, 0, 3)), nullptr).empty());
    GameObject* empty = Create("no mesh");
    EXPECT_TRUE(MeshSlicer::Slice(*empty, Plane(Vector3(0, 0, 1), Vector3::zero()), nullptr).empty());
}

} // namespace
} // namespace Engine
