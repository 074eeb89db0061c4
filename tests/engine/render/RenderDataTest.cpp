// CPU-side render data: textures, meshes, materials, temporary targets.
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

struct WrapCase {
    TextureWrapMode Mode;
    int X;
    int ExpectedX;
};

class TextureWrap : public ::testing::TestWithParam<WrapCase> {};

// Each texel stores its own column in red, so the value read back tells which column the wrap mode
// picked.
TEST_P(TextureWrap, OutOfRangeReadsFollowTheWrapMode)
{
    Texture2D texture(4, 1);
    for (int x = 0; x < 4; ++x)
        texture.SetPixel32(x, 0, Color32(static_cast<std::uint8_t>(x), 0, 0, 255));
    texture.SetWrapMode(GetParam().Mode);
    EXPECT_EQ(texture.GetPixel32(GetParam().X, 0).r, GetParam().ExpectedX);
}

// The texture is 4 wide. Repeat takes -1 to 3, where the C++ remainder would give -1. Mirror shows
// the edge texel twice before turning back, so 4 reads 3, 6 reads 1 and -1 reads 0.
INSTANTIATE_TEST_SUITE_P(Modes, TextureWrap,
                         ::testing::Values(WrapCase{TextureWrapMode::Clamp, -3, 0}, WrapCase{TextureWrapMode::Clamp, 9, 3},
                                           WrapCase{TextureWrapMode::Repeat, 5, 1}, WrapCase{TextureWrapMode::Repeat, -1, 3},
                                           WrapCase{TextureWrapMode::Mirror, 4, 3}, WrapCase{TextureWrapMode::Mirror, 6, 1},
                                           WrapCase{TextureWrapMode::Mirror, -1, 0}));

TEST(Texture2D, PixelWritesReachTheGpuOnlyAfterApply)
{
    Texture2D texture(2, 2);
    // Writes change the CPU pixels at once but leave the version alone. Apply raises it, so a
    // batch of writes counts as one change.
    const auto before = texture.version();
    texture.SetPixel(1, 1, Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(texture.version(), before);
    texture.Apply();
    EXPECT_GT(texture.version(), before);
    Color32 p = texture.GetPixel32(1, 1);
    EXPECT_EQ(p.r, 255);
    EXPECT_NEAR(p.g, 128, 1);
    texture.SetPixel32(5, 5, Color32(9, 9, 9, 9)); // ignored
    EXPECT_EQ(texture.GetPixels32().size(), 4u);
}

// A 2 x 2 texture needs exactly 4 pixels. The list of 3 is refused as a whole rather than copied
// in part, so pixel (0, 0) stays at 0, and the texture still takes a correct list afterwards.
TEST(Texture2D, SetPixelsWithTheWrongCountIsRejected)
{
    LogCapture log;
    Texture2D texture(2, 2);
    std::vector<Color32> three(3, Color32(1, 1, 1, 1));
    texture.SetPixels32(three);
    EXPECT_EQ(texture.GetPixel32(0, 0).r, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    std::vector<Color32> four(4, Color32(7, 7, 7, 7));
    texture.SetPixels32(four);
    EXPECT_EQ(texture.GetPixel32(1, 1).r, 7);
}

// A square at z = 2 facing the origin. The corners run bottom left, top left, top right, bottom
// right, clockwise for a viewer at the origin looking along +Z, and the two triangles share the
// diagonal from 0 to 2.
std::shared_ptr<Mesh> MakeQuad()
{
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->SetVertices({{-1, -1, 2}, {-1, 1, 2}, {1, 1, 2}, {1, -1, 2}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST(Mesh, BoundsFollowTheVertices)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{1, 2, 3}, {-1, 0, 5}, {3, 1, 4}});
    // x runs from -1 to 3, giving centre 1 and half size 2; z runs from 3 to 5, giving 4 and 1.
    EXPECT_FLOAT_EQ(mesh->bounds().center.x, 1.0f);
    EXPECT_FLOAT_EQ(mesh->bounds().center.y, 1.0f);
    EXPECT_FLOAT_EQ(mesh->bounds().center.z, 4.0f);
    EXPECT_FLOAT_EQ(mesh->bounds().extents.x, 2.0f);
    EXPECT_FLOAT_EQ(mesh->bounds().extents.z, 1.0f);
}

TEST(Mesh, RecalculatedNormalsFaceTheSideTheTrianglesAreSeenClockwiseFrom)
{
    auto mesh = MakeQuad();
    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->normals().size(), 4u);
    // For the first triangle the edges (0, 2, 0) and (2, 2, 0) have the cross product (0, 0, -4),
    // which normalises to -Z.
    for (const Vector3& n : mesh->normals()) {
        EXPECT_NEAR(n.x, 0.0f, 1e-6f);
        EXPECT_NEAR(n.y, 0.0f, 1e-6f);
        EXPECT_NEAR(n.z, -1.0f, 1e-6f); // towards a camera at the origin looking +Z
    }
}

TEST(Mesh, SubMeshesKeepTheirOwnTriangles)
{
    auto mesh = MakeQuad();
    mesh->SetSubMeshCount(2);
    // This replaces the six indices MakeQuad put into sub-mesh 0, so the joined list is 3 + 3 = 6
    // again.
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<std::uint32_t>{0, 2, 3}));
    EXPECT_EQ(mesh->triangles().size(), 6u);
}

// Each of the five setter calls breaks one rule and logs one error. The unchanged version shows
// that a refused call does not even mark the mesh as changed; the six indices and the empty UV set
// stay as they were.
TEST(Mesh, BadDataIsRejectedWithAnErrorAndLeavesTheMeshAlone)
{
    LogCapture log;
    auto mesh = MakeQuad();
    const auto version = mesh->version();
    mesh->SetTriangles({0, 1, 9}, 0);                      // index beyond the vertices
    mesh->SetTriangles({0, 1}, 0);                         // not whole triangles
    mesh->SetUVs(0, {{0, 0}, {1, 1}});                     // wrong count
    mesh->SetUVs(4, {{0, 0}, {1, 1}, {0, 1}, {1, 0}});     // no such set
    mesh->SetNormals({{0, 0, 1}});                         // wrong count
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 6u);
    EXPECT_TRUE(mesh->uv(0).empty());
    EXPECT_EQ(mesh->version(), version);
}

// Writing the set's number into x shows that the sets are kept apart. Going from 4 vertices to 3
// clears UVs and triangles, so code that rebuilds a mesh has to set the vertices first.
TEST(Mesh, FourUvSetsAndANewVertexCountDropsTheOldAttributes)
{
    auto mesh = MakeQuad();
    for (int set = 0; set < Mesh::UvSetCount; ++set)
        mesh->SetUVs(set, std::vector<Vector2>(4, Vector2(static_cast<float>(set), 0)));
    EXPECT_FLOAT_EQ(mesh->uv(3)[2].x, 3.0f);
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_TRUE(mesh->uv(3).empty());
    EXPECT_TRUE(mesh->GetTriangles(0).empty());
}

TEST(Shader, PropertyIdsAreStablePerName)
{
    const int dirt = Shader::PropertyToID("DirtLevel");
    EXPECT_EQ(Shader::PropertyToID("DirtLevel"), dirt);
    EXPECT_NE(Shader::PropertyToID("WetLevel"), dirt);
    EXPECT_EQ(Shader::PropertyName(dirt), "DirtLevel");
    EXPECT_EQ(Shader::PropertyName(-4), "");
}

TEST(Material, ACopyIsAnInstanceOfItsOwn)
{
    auto texture = std::make_shared<Texture2D>(1, 1);
    Material shared("Lit");
    shared.SetFloat("DirtLevel", 1.0f);
    shared.SetTexture("Mask", texture);
    Material instance(shared);
    instance.SetFloat(Shader::PropertyToID("DirtLevel"), 0.25f);
    instance.SetColor("_BaseColor", Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(shared.GetFloat("DirtLevel"), 1.0f);
    EXPECT_FLOAT_EQ(instance.GetFloat("DirtLevel"), 0.25f);
    EXPECT_FLOAT_EQ(shared.color().g, 1.0f);
    EXPECT_FLOAT_EQ(instance.color().g, 0.0f);
    EXPECT_EQ(instance.GetTexture("Mask"), texture); // textures are shared, not copied
    EXPECT_EQ(instance.shader(), "Lit");
}

TEST(Material, PropertiesReadByTypeAndUnsetOnesReadEmpty)
{
    Material material("Unlit");
    material.SetVector("_Channel", Vector4(1, 0, 0, 0));
    EXPECT_TRUE(material.HasProperty("_Channel"));
    EXPECT_FALSE(material.HasProperty("_Nothing"));
    EXPECT_FLOAT_EQ(material.GetColor("_Channel").r, 1.0f); // colours and vectors are one kind
    EXPECT_FLOAT_EQ(material.GetFloat("_Channel"), 0.0f);
    EXPECT_EQ(material.GetTexture("_Channel"), nullptr);
    EXPECT_FLOAT_EQ(material.color().a, 1.0f); // visible white by default
}

TEST(RenderTexturePool, ReleasedTargetsAreHandedOutAgainBySize)
{
    LogCapture log;
    RenderTexturePool pool;
    auto a = pool.GetTemporary(64, 64);
    auto b = pool.GetTemporary(64, 64);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->depth(), 24); // cameras draw into them
    pool.ReleaseTemporary(a);
    // The targets fetched inside these checks are not given back, so they stay in use and do not
    // count as free at the end.
    EXPECT_NE(pool.GetTemporary(64, 64, 0), a); // no depth buffer: another target
    EXPECT_EQ(pool.GetTemporary(64, 64), a);
    EXPECT_NE(pool.GetTemporary(32, 64), a);
    pool.ReleaseTemporary(b);
    pool.ReleaseTemporary(b); // twice
    pool.ReleaseTemporary(std::make_shared<RenderTexture>(8, 8));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // Only b is free: a was handed out again, and the second release of b and the release of a
    // target the pool did not make each log an error and add nothing.
    EXPECT_EQ(pool.freeCount(), 1u);
}

} // namespace
} // namespace Engine
