#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/slicing/MeshSlicer.h"
#include "tests/support/FrameDriver.h"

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
