/*
 * Checks which texels of a texture TexelSurfaceMap ties to a mesh surface, and which of them its
 * sphere query visits. A map is built from positions, UVs, triangle indices and a texture size;
 * its list of mapped texels is first checked against IsMapped and the bounds. That list then
 * serves as the reference for random sphere queries. The last test feeds in input that must map
 * nothing, and one triangle whose texel count is known.
 */
#include "engine/paint/TexelSurfaceMap.h"
#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace Engine {
namespace {

// The map keeps no list of its mapped texels besides its tiles: read back from them, each
// mapped texel is there once, in texel order, and no other.
TEST(TexelSurfaceMap, ItsTilesHoldEveryMappedTexelOnce)
{
    const auto mesh = PrimitiveMeshes::Sphere(0.5f, 24, 16);
    const auto indices = mesh->triangles();
    for (int size : {16, 64, 256}) {
        TexelSurfaceMap map(TexelMapInput{mesh->vertices(), mesh->uv(0), indices, size, size});
        const std::vector<TexelSurfaceMap::MappedTexel> texels = map.MappedTexels();
        ASSERT_EQ(static_cast<int>(texels.size()), map.mappedCount()) << "size " << size;
        std::vector<uint32_t> expected;
        // Texels are tried in ascending order, so comparing the two vectors checks order and
        // duplicates as well as membership.
        for (int t = 0; t < size * size; ++t)
            if (map.IsMapped(t))
                expected.push_back(static_cast<uint32_t>(t));
        Bounds box = map.bounds();
        box.Expand(1e-4f); // its corners, rebuilt from centre and extents, may round inwards
        std::vector<uint32_t> found;
        for (const auto& m : texels) {
            found.push_back(m.texel);
            EXPECT_TRUE(box.Contains(m.position)) << "texel " << m.texel;
        }
        EXPECT_EQ(found, expected) << "size " << size;
    }
}

// The grid walk finds exactly the texels a test of every mapped texel finds.
TEST(TexelSurfaceMap, SphereQueriesMatchABruteForcePass)
{
    const auto mesh = PrimitiveMeshes::Sphere(0.5f, 24, 16);
    const auto indices = mesh->triangles();
    for (int size : {64, 256}) {
        TexelSurfaceMap map(TexelMapInput{mesh->vertices(), mesh->uv(0), indices, size, size});
        ASSERT_GT(map.mappedCount(), 0);
        const std::vector<TexelSurfaceMap::MappedTexel> texels = map.MappedTexels();
        std::mt19937 rng(static_cast<unsigned>(size));
        // Centres reach beyond the mesh's radius of 0.5, so some spheres cut the surface and
        // others miss it entirely.
        std::uniform_real_distribution<float> coord(-0.7f, 0.7f);
        std::uniform_real_distribution<float> radius(0.01f, 0.4f);
        for (int i = 0; i < 120; ++i) {
            const Vector3 c(coord(rng), coord(rng), coord(rng));
            const float r = radius(rng);
            std::set<uint32_t> grid, brute;
            map.ForEachInSphere(c, r, [&](uint32_t t, const Vector3& p) {
                // The slack applies to this check alone. The set comparison below still holds the
                // walk to the same r * r limit as the brute-force pass.
                EXPECT_LE((p - c).sqrMagnitude(), r * r * 1.0001f);
                // A set would silently swallow a second visit, so the result of the insert is what
                // exposes duplicates.
                EXPECT_TRUE(grid.insert(t).second) << "texel visited twice";
            });
            for (const auto& m : texels)
                if ((m.position - c).sqrMagnitude() <= r * r)
                    brute.insert(m.texel);
            ASSERT_EQ(grid, brute) << "size " << size << ", sphere " << i;
        }
        EXPECT_TRUE(map.SphereContainsAll(Vector3::zero(), 1000000.0f));
        // Texels lie about 0.5 from the origin, so a radius of 0.3 leaves them outside.
        EXPECT_FALSE(map.SphereContainsAll(Vector3::zero(), 0.3f));
    }
}

TEST(TexelSurfaceMap, DegenerateInputMapsNothing)
{
    const std::vector<Vector3> positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<Vector2> uvs = {{0, 0}, {1, 0}, {0, 1}};
    // Index 7 points past the three vertices, so the only triangle has to be dropped rather than
    // read.
    const std::vector<uint32_t> outOfRange = {0, 1, 7};
    EXPECT_EQ(TexelSurfaceMap(TexelMapInput{positions, uvs, outOfRange, 16, 16}).mappedCount(), 0);
    const std::vector<uint32_t> tri = {0, 1, 2};
    EXPECT_EQ(TexelSurfaceMap(TexelMapInput{positions, uvs, tri, 0, 16}).mappedCount(), 0);
    const std::vector<Vector2> flat = {{0, 0}, {0.5f, 0.5f}, {1, 1}}; // zero UV area
    EXPECT_EQ(TexelSurfaceMap(TexelMapInput{positions, flat, tri, 16, 16}).mappedCount(), 0);
    // A half-texture triangle maps about half the texels.
    TexelSurfaceMap half(TexelMapInput{positions, uvs, tri, 16, 16});
    // The UV triangle covers half of 16 x 16 texels, which is 128; the tolerance of 16 allows for
    // texels cut by its edges.
    EXPECT_NEAR(half.mappedCount(), 128, 16);
    int visited = 0;
    // The centre lies on the triangle itself, yet a radius of 0 must visit nothing.
    half.ForEachInSphere({0.25f, 0.25f, 0}, 0.0f, [&](uint32_t, const Vector3&) { ++visited; });
    EXPECT_EQ(visited, 0);
}

} // namespace
} // namespace Engine
