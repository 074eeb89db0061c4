/*
 * Holds the tile grid's sphere queries and the brush's tile blends to the results of slow, simple
 * passes, on each SIMD path the machine supports. A map is built from a mesh, spheres are drawn
 * from its bounds and texels, and the hit masks are unpacked into sorted texel lists that must
 * equal the brute-force list. Blending is checked the same way: the brush paints a copy texel by
 * texel, then a fresh copy by tiles, and the pixels must match. Seeds are fixed, so each run draws
 * the same random sequence.
 */
#include "PaintFixtures.h"
#include "engine/paint/SimdPath.h"
#include "engine/paint/TexelBrush.h"
#include "engine/paint/TexelSurfaceMap.h"
#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace Engine {
namespace {

using PaintTest::AtlasBox;

// Loops over this list must ask SimdPathSupported before they run a path, as the machine may lack
// its instructions.
const SimdPath kPaths[] = {SimdPath::Scalar, SimdPath::Sse2, SimdPath::Avx2};

const char* PathName(SimdPath path)
{
    return path == SimdPath::Scalar ? "scalar" : (path == SimdPath::Sse2 ? "sse2" : "avx2");
}

struct MapCase {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    int size;
};

// Stretched boxes give texels that lie much further apart in one direction than in another. Size
// 61 is 15 tiles of four plus one texel, so the last row and column of tiles are cut.
std::vector<MapCase> MapCases()
{
    return {
        {"sphere 64", PrimitiveMeshes::Sphere(0.5f, 24, 16), 64},
        {"car-like stretched box 256", AtlasBox({2.25f, 0.7f, 0.9f}), 256},
        {"very stretched box 128", AtlasBox({3.0f, 0.05f, 0.4f}), 128},
        {"box of a size not a multiple of four", AtlasBox({1.0f, 0.5f, 0.3f}), 61},
    };
}

TexelSurfaceMap MakeMap(const MapCase& c)
{
    return TexelSurfaceMap(TexelMapInput{c.mesh->vertices(), c.mesh->uv(0), c.mesh->GetTriangles(0), c.size, c.size});
}

// The texels a test of every mapped texel finds, sorted.
std::vector<uint32_t> BruteForce(const TexelSurfaceMap& map, Vector3 c, float r)
{
    std::vector<uint32_t> inside;
    for (const auto& m : map.MappedTexels())
        if ((m.position - c).sqrMagnitude() <= r * r)
            inside.push_back(m.texel);
    std::sort(inside.begin(), inside.end());
    return inside;
}

// Runs one query on the given path and unpacks its hits. Texels reported twice stay in the list
// twice, so comparing it with the brute-force list also catches duplicates.
std::vector<uint32_t> TileQuery(const TexelSurfaceMap& map, Vector3 c, float r, SimdPath path)
{
    std::vector<uint32_t> found;
    map.tiles().ForEachHitInSphere(
        c, r,
        [&](std::span<const TexelTileHit> hits) {
            for (const TexelTileHit& hit : hits) {
                // A tile without a single texel inside the sphere must not be reported at all.
                EXPECT_NE(hit.mask, 0);
                // Bits run row by row through a 4 x 4 tile whose first texel is hit.texel. With
                // width 64 and first texel 256, bit 6 is row 1, column 2: 256 + 64 + 2 = 322.
                for (int bit = 0; bit < 16; ++bit)
                    if ((hit.mask >> bit) & 1)
                        found.push_back(hit.texel + static_cast<uint32_t>((bit / 4) * map.width() + bit % 4));
            }
        },
        path);
    std::sort(found.begin(), found.end());
    return found;
}

// Spheres of every size, and spheres whose radius is exactly the distance to some texel (where
// the rounding of a box test would show).
std::vector<std::pair<Vector3, float>> Spheres(const TexelSurfaceMap& map, unsigned seed)
{
    std::vector<std::pair<Vector3, float>> spheres;
    std::mt19937 rng(seed);
    const Vector3 lo = map.bounds().min(), hi = map.bounds().max();
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    // Needs at least one mapped texel, or the range would be 0 to -1. The callers assert this
    // before they ask for spheres.
    std::uniform_int_distribution<int> entry(0, map.mappedCount() - 1);
    const std::vector<TexelSurfaceMap::MappedTexel> mapped = map.MappedTexels();
    const float extent = map.bounds().size().magnitude();
    for (int i = 0; i < 40; ++i) {
        const Vector3 c(lo.x + (hi.x - lo.x) * u(rng), lo.y + (hi.y - lo.y) * u(rng), lo.z + (hi.z - lo.z) * u(rng));
        // The first 30 radii are 0.2% to about 10% of the bounds' diagonal; the last 10 go up to
        // 60%, enough to take in large parts of the mesh.
        spheres.push_back({c, extent * (i < 30 ? 0.002f + 0.1f * u(rng) : 0.6f * u(rng))});
    }
    for (int i = 0; i < 40; ++i) {
        const Vector3 c = mapped[static_cast<size_t>(entry(rng))].position, other = mapped[static_cast<size_t>(entry(rng))].position;
        // The first 20 spheres pass through the other texel, which puts it right on the limit. The
        // rest shrink that distance to a twentieth and stay close to their centre texel.
        const float r = std::sqrt((other - c).sqrMagnitude()) * (i < 20 ? 1.0f : 0.05f);
        // Both draws can pick the same texel, and the distance is then 0, a radius that finds
        // nothing in the grid but the centre texel by brute force.
        if (r > 0.0f)
            spheres.push_back({c, r});
    }
    return spheres;
}

TEST(TexelTileGrid, EveryPathFindsExactlyTheTexelsABruteForcePassFinds)
{
    for (const MapCase& c : MapCases()) {
        const TexelSurfaceMap map = MakeMap(c);
        ASSERT_GT(map.mappedCount(), 0) << c.name;
        const auto spheres = Spheres(map, static_cast<unsigned>(c.size));
        for (size_t i = 0; i < spheres.size(); ++i) {
            const auto [center, radius] = spheres[i];
            const std::vector<uint32_t> expected = BruteForce(map, center, radius);
            for (SimdPath path : kPaths) {
                if (!SimdPathSupported(path))
                    continue;
                const std::vector<uint32_t> found = TileQuery(map, center, radius, path);
                // The list is sorted, so equal texels are neighbours. Checking this first gives a
                // clearer message than the comparison below.
                ASSERT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end()) << c.name << ": a texel found twice";
                ASSERT_EQ(found, expected) << c.name << ", " << PathName(path) << ", sphere " << i;
            }
        }
    }
}

// Boxes are tested on a lattice over the grid: a mesh far from the origin (a coarse float
// spacing next to the lattice), a tiny one (a fine lattice), and spheres centred outside the
// lattice that reach in, small and large (the rounded centre is clamped to the lattice).
TEST(TexelTileGrid, LatticeEdgesFindExactlyTheTexelsABruteForcePassFinds)
{
    // Scales about the origin before it shifts, so the offset is in final units. UVs and triangles
    // are kept, and the mesh therefore still uses the same texture layout.
    auto moved = [](const std::shared_ptr<Mesh>& mesh, Vector3 offset, float scale) {
        std::vector<Vector3> positions = mesh->vertices();
        for (Vector3& p : positions)
            p = p * scale + offset;
        return PaintTest::MakeMesh(positions, mesh->uv(0), mesh->GetTriangles(0));
    };
    const MapCase cases[] = {
        {"box far from the origin", moved(AtlasBox({1.0f, 0.5f, 0.3f}), {3000.0f, -1500.0f, 700.0f}, 1.0f), 64},
        {"tiny box", moved(AtlasBox({1.0f, 0.5f, 0.3f}), {0.001f, 0.0f, 0.0f}, 1e-4f), 64},
    };
    for (const MapCase& c : cases) {
        const TexelSurfaceMap map = MakeMap(c);
        ASSERT_GT(map.mappedCount(), 0) << c.name;
        auto spheres = Spheres(map, 11);
        const Vector3 mid = map.bounds().center, half = map.bounds().extents;
        const float extent = map.bounds().size().magnitude();
        for (const Vector3 dir : {Vector3(1, 0, 0), Vector3(0, -1, 0), Vector3(0, 0, 1), Vector3(-1, 1, -1)})
            for (const float reach : {0.05f, 0.3f, 2.0f}) {
                // Centres beyond the box, with radii from a little way in to past the far side.
                const Vector3 centre = mid + Vector3::Scale(dir, half) * 1.5f;
                // On the diagonal the centre is 0.75 of the box's diagonal from the middle and the
                // nearest corner 0.5, a gap of 0.25. A reach of 0.05 thus just gets past that
                // corner, while 2.0 gives a radius of 2.25 and covers the whole box, whose far
                // corner is 1.25 away.
                spheres.push_back({centre, extent * 0.25f + extent * reach});
            }
        for (size_t i = 0; i < spheres.size(); ++i) {
            const auto [center, radius] = spheres[i];
            const std::vector<uint32_t> expected = BruteForce(map, center, radius);
            for (SimdPath path : kPaths) {
                if (SimdPathSupported(path)) {
                    ASSERT_EQ(TileQuery(map, center, radius, path), expected) << c.name << ", " << PathName(path) << ", sphere " << i;
                }
            }
        }
    }
}

TEST(TexelTileGrid, PositionsOfHitsAreTheTexelPositions)
{
    const MapCase c{"stretched", AtlasBox({2.0f, 0.3f, 0.8f}), 64};
    const TexelSurfaceMap map = MakeMap(c);
    // Indexed by texel. Unmapped entries keep their default and are not read as long as the query
    // visits mapped texels only.
    std::vector<Vector3> position(static_cast<size_t>(c.size) * c.size);
    for (const auto& m : map.MappedTexels())
        position[m.texel] = m.position;
    int visited = 0;
    map.ForEachInSphere(map.bounds().center, 1.0f, [&](uint32_t texel, const Vector3& p) {
        // Compared exactly, without a tolerance: the query must hand out the stored position, not
        // one worked out again with other rounding.
        EXPECT_EQ(p.x, position[texel].x);
        EXPECT_EQ(p.y, position[texel].y);
        EXPECT_EQ(p.z, position[texel].z);
        ++visited;
    });
    EXPECT_EQ(visited, static_cast<int>(BruteForce(map, map.bounds().center, 1.0f).size()));
}

TEST(TexelTileGrid, QueriesThatCannotHitFindNothing)
{
    const TexelSurfaceMap map = MakeMap({"box", AtlasBox({1, 1, 1}), 32});
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    // A squared-distance test alone would get some of these wrong: -1 squares to 1 and would act
    // like a radius of 1, and an infinite radius would accept every texel. The grid must reject
    // both, along with NaN and infinite centres. The last sphere is valid but too far away to
    // reach the box.
    const std::pair<Vector3, float> cases[] = {
        {{0, 0, 0}, 0.0f}, {{0, 0, 0}, -1.0f}, {{0, 0, 0}, nan}, {{0, 0, 0}, inf}, {{nan, 0, 0}, 1.0f}, {{0, inf, 0}, 1.0f}, {{50, 0, 0}, 1.0f},
    };
    for (const auto& [center, radius] : cases) {
        for (SimdPath path : kPaths) {
            if (SimdPathSupported(path)) {
                EXPECT_TRUE(TileQuery(map, center, radius, path).empty()) << center.x << " " << radius;
            }
        }
    }
    // A map without triangles has no tiles, and a query on it must still be legal.
    const TexelSurfaceMap empty(TexelMapInput{{}, {}, {}, 16, 16});
    EXPECT_EQ(empty.tiles().tileCount(), 0);
    EXPECT_TRUE(TileQuery(empty, {0, 0, 0}, 1.0f, BestSimdPath()).empty());
}

// One brush setting; channels holds a weight for each of red, green, blue and alpha, where 0
// leaves that channel out.
struct BrushCase {
    const char* name;
    BlendMode mode;
    Color color;
    float strength;
    Vector4 channels;
};

// Blending tile rows four-wide gives what Apply gives texel by texel, in every mode, with and
// without a local mask, on textures with whole and cut tiles.
TEST(TexelTileGrid, TileBlendsMatchTheOneTexelPath)
{
    const BrushCase brushes[] = {
        {"alpha blend", BlendMode::AlphaBlend, Color(1.0f, 0.2f, 0.0f, 0.7f), 0.8f, {1, 1, 1, 1}},
        {"replace", BlendMode::Replace, Color(0.1f, 0.9f, 0.4f, 0.25f), 0.6f, {1, 1, 1, 1}},
        {"replace, channel weights", BlendMode::Replace, Color(0.5f, 0.5f, 1.0f, 1.0f), 1.0f, {1, 0, 0.5f, 0.25f}},
        {"additive", BlendMode::Additive, Color(0.3f, 0.6f, 0.9f, 1.0f), 0.7f, {1, 0.5f, 0, 1}},
        {"subtractive", BlendMode::Subtractive, Color(0.8f, 0.1f, 0.5f, 1.0f), 0.9f, {0.2f, 1, 1, 0}},
        {"full strength", BlendMode::AlphaBlend, Color(0, 0, 1, 1), 1.0f, {1, 1, 1, 1}},
    };
    for (int size : {64, 61}) {
        const TexelSurfaceMap map = MakeMap({"box", AtlasBox({1.0f, 0.6f, 0.8f}), size});
        const size_t n = static_cast<size_t>(size) * size;
        std::mt19937 rng(7);
        std::vector<Color32> start(n);
        std::vector<uint8_t> mask(n);
        for (size_t i = 0; i < n; ++i) {
            start[i] = Color32(static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()));
            // The mask repeats 0, 255, random. Any four neighbouring texels hold at least one 0
            // and one 255, so a four-wide blend has to treat its lanes differently.
            mask[i] = static_cast<uint8_t>(i % 3 == 0 ? 0 : (i % 3 == 1 ? 255 : rng()));
        }
        // A mapped texel as the centre makes sure that the sphere touches the surface.
        const Vector3 center = map.MappedTexels()[static_cast<size_t>(map.mappedCount() / 3)].position;
        for (const BrushCase& b : brushes) {
            const TexelBrush brush(b.mode, b.color, b.strength, b.channels);
            for (bool masked : {false, true}) {
                std::vector<Color32> expected = start;
                int expectedCount = 0;
                map.ForEachInSphere(center, 0.5f, [&](uint32_t t, const Vector3&) {
                    if (masked)
                        brush.Apply(expected[t], mask[t]);
                    else
                        brush.Apply(expected[t]);
                    // Counts texels inside the sphere even where the mask is 0, and ApplyTiles has
                    // to count the same way.
                    ++expectedCount;
                });
                // A tile holds 16 texels, so more than 16 means that at least two tiles take part.
                ASSERT_GT(expectedCount, 16);
                for (SimdPath path : kPaths) {
                    if (!SimdPathSupported(path))
                        continue;
                    // Each path starts from the untouched pixels; otherwise the blends of one path
                    // would pile up on those of the last.
                    std::vector<Color32> pixels = start;
                    int count = 0;
                    map.tiles().ForEachHitInSphere(center, 0.5f, [&](std::span<const TexelTileHit> hits) {
                        // Hits may arrive in several spans, so the counts are added up. An empty
                        // mask span stands for no mask.
                        count += brush.ApplyTiles(pixels, size, hits, masked ? std::span<const uint8_t>(mask) : std::span<const uint8_t>(), path);
                    });
                    EXPECT_EQ(count, expectedCount);
                    // Looks at the whole texture, not just the hits, so a write outside the sphere
                    // or past a cut tile also fails.
                    for (size_t i = 0; i < n; ++i)
                        ASSERT_TRUE(pixels[i].r == expected[i].r && pixels[i].g == expected[i].g && pixels[i].b == expected[i].b &&
                                    pixels[i].a == expected[i].a)
                            << b.name << (masked ? ", masked" : "") << ", " << PathName(path) << ", size " << size << ", texel " << i;
                }
            }
        }
    }
}

} // namespace
} // namespace Engine
