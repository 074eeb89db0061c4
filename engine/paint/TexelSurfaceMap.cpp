/*
 * Builds the texel-to-surface map in the constructor and answers a few queries on it. Rasterise
 * marks texels inside UV triangles and interpolates their positions, DilateSeams adds texels near
 * seam edges, MeasureMapped takes the count and box, and the tile grid is built last from the
 * result. The steps share _mapped and a temporary positionOf array, whose entries mean something
 * only where _mapped is 1. Their order matters: each later step reads what the earlier ones
 * marked.
 */
#include "engine/paint/TexelSurfaceMap.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Engine {

namespace {

// Slack on the barycentric weights, so that rounding does not reject a centre lying on an edge
// shared by two triangles from both of them.
constexpr float kInsideEpsilon = 1e-6f;

float Cross2(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Welds positions by rounding to a fine grid, so the two copies of a seam vertex match.
struct PositionKey {
    long long x, y, z;
    bool operator<(const PositionKey& o) const { return std::tie(x, y, z) < std::tie(o.x, o.y, o.z); }
    bool operator==(const PositionKey& o) const { return x == o.x && y == o.y && z == o.z; }
};

// Rounds each coordinate to the nearest multiple of quantum, which must be above zero.
PositionKey KeyOf(Vector3 p, float quantum)
{
    return {std::llround(p.x / quantum), std::llround(p.y / quantum), std::llround(p.z / quantum)};
}

} // namespace

TexelSurfaceMap::TexelSurfaceMap(const TexelMapInput& input) : _width(std::max(input.width, 0)), _height(std::max(input.height, 0))
{
    // Sized before the early return, so a map with unusable input still has one zero byte per
    // texel and reports nothing mapped.
    _mapped.assign(static_cast<size_t>(_width) * _height, 0);
    if (_width == 0 || _height == 0 || input.uvs.size() < input.positions.size())
        return;
    std::vector<Vector3> positionOf(_mapped.size());
    Rasterise(input, positionOf);
    // Has to be counted before dilation, which sets further bytes to 1 in the same array.
    _islandTexels = static_cast<int>(std::count(_mapped.begin(), _mapped.end(), 1));
    if (input.seamDilationTexels > 0.0f)
        DilateSeams(input, positionOf);
    MeasureMapped(positionOf);
    _tiles = TexelTileGrid(_width, _height, _mapped, positionOf);
}

void TexelSurfaceMap::Rasterise(const TexelMapInput& input, std::vector<Vector3>& positionOf)
{
    const size_t vertexCount = input.positions.size();
    const float w = static_cast<float>(_width), h = static_cast<float>(_height);
    // The i + 2 bound drops an incomplete triangle at the end of the index list.
    for (size_t i = 0; i + 2 < input.indices.size(); i += 3) {
        const uint32_t i0 = input.indices[i], i1 = input.indices[i + 1], i2 = input.indices[i + 2];
        if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount)
            continue;
        // Texel space: texel (x, y) has its centre at (x + 0.5, y + 0.5).
        const Vector2 a(input.uvs[i0].x * w, input.uvs[i0].y * h);
        const Vector2 b(input.uvs[i1].x * w, input.uvs[i1].y * h);
        const Vector2 c(input.uvs[i2].x * w, input.uvs[i2].y * h);
        // Twice the signed area; the sign depends on the winding. Dividing the sub-areas below by
        // it makes the weights positive inside for both windings, so mirrored islands need no
        // special case.
        const float area = Cross2(b - a, c - a);
        if (std::fabs(area) < 1e-12f)
            continue;
        const float invArea = 1.0f / area;
        // The half texel shifts edges to centre coordinates, and rounding outwards may take in an
        // extra column or row that the weight test rejects. For x from 2.3 to 4.2 the range is
        // floor(1.8) = 1 to ceil(3.7) = 4, though only centres 2.5 and 3.5 lie between. Clamping
        // keeps UVs outside the texture from indexing past the arrays.
        const int xMin = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}) - 0.5f)));
        const int xMax = std::min(_width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}) - 0.5f)));
        const int yMin = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}) - 0.5f)));
        const int yMax = std::min(_height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}) - 0.5f)));
        const Vector3 pa = input.positions[i0], pb = input.positions[i1], pc = input.positions[i2];
        for (int y = yMin; y <= yMax; ++y) {
            for (int x = xMin; x <= xMax; ++x) {
                const size_t texel = static_cast<size_t>(y) * _width + x;
                if (_mapped[texel])
                    continue; // overlapping UVs: the first triangle keeps the texel
                const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // A corner's weight is the area of the triangle formed by the centre and the other
                // two corners, as a share of the whole. The three sum to 1, so the last follows by
                // subtraction.
                const float wa = Cross2(b - p, c - p) * invArea;
                const float wb = Cross2(c - p, a - p) * invArea;
                const float wc = 1.0f - wa - wb;
                if (wa < -kInsideEpsilon || wb < -kInsideEpsilon || wc < -kInsideEpsilon)
                    continue;
                _mapped[texel] = 1;
                positionOf[texel] = pa * wa + pb * wb + pc * wc;
            }
        }
    }
}

// Must run after Rasterise, since island texels are skipped here and keep their own positions.
// Edges are grouped by welded 3D ends, uses with differing UVs are picked out, and unmapped texels
// within reach of such a UV edge take the position of its nearest point.
void TexelSurfaceMap::DilateSeams(const TexelMapInput& input, std::vector<Vector3>& positionOf)
{
    // A seam edge is a 3D edge used by triangles whose UVs along it differ.
    Bounds meshBounds;
    // Seeding the box with the first vertex keeps it from stretching to the origin when the mesh
    // lies elsewhere.
    bool first = true;
    for (const Vector3& p : input.positions) {
        if (first) {
            meshBounds = Bounds(p, Vector3::zero());
            first = false;
        }
        meshBounds.Encapsulate(p);
    }
    // A millionth of the box diagonal, so welding scales with the mesh: a diagonal of 5 gives
    // 0.000005. The lower limit avoids dividing by zero when all positions coincide.
    const float quantum = std::max(meshBounds.size().magnitude() * 1e-6f, 1e-9f);
    const float uvQuantum = 0.5f / static_cast<float>(std::max(_width, _height)); // half a texel
    // Every triangle edge under its welded end points, sorted so uses of one 3D edge meet.
    struct EdgeUse {
        PositionKey a, b;  // ordered ends
        uint32_t from, to; // vertex indices at a and b
        bool operator<(const EdgeUse& o) const { return std::tie(a, b) < std::tie(o.a, o.b); }
    };
    std::vector<EdgeUse> uses;
    uses.reserve(input.indices.size());
    const size_t vertexCount = input.positions.size();
    for (size_t i = 0; i + 2 < input.indices.size(); i += 3) {
        const uint32_t tri[3] = {input.indices[i], input.indices[i + 1], input.indices[i + 2]};
        if (tri[0] >= vertexCount || tri[1] >= vertexCount || tri[2] >= vertexCount)
            continue;
        for (int e = 0; e < 3; ++e) {
            uint32_t u = tri[e], v = tri[(e + 1) % 3];
            PositionKey ku = KeyOf(input.positions[u], quantum), kv = KeyOf(input.positions[v], quantum);
            // Neighbouring triangles usually walk a shared edge in opposite directions. Ordering
            // the ends gives both the same key, and swapping the vertices along with them keeps
            // from at end a and to at end b, which the UV comparison relies on.
            if (kv < ku) {
                std::swap(ku, kv);
                std::swap(u, v);
            }
            // An edge whose ends weld to one point has no direction to match, so it is left out.
            if (!(ku == kv))
                uses.push_back({ku, kv, u, v});
        }
    }
    std::sort(uses.begin(), uses.end());
    auto sameUv = [&](Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= uvQuantum && std::fabs(a.y - b.y) <= uvQuantum; };

    const float w = static_cast<float>(_width), h = static_cast<float>(_height);
    const float reach = input.seamDilationTexels;
    // Squared distances, starting at the squared reach: one comparison then serves as both the
    // range limit and the search for the nearest edge.
    std::vector<float> bestDistance(_mapped.size(), reach * reach);
    // Kept apart from _mapped so the skip test below sees island texels only. Marking _mapped at
    // once would let the first edge in range hold a texel against a nearer one found later.
    std::vector<uint8_t> dilated(_mapped.size(), 0);
    for (size_t groupStart = 0; groupStart < uses.size();) {
        size_t groupEnd = groupStart + 1;
        while (groupEnd < uses.size() && uses[groupEnd].a == uses[groupStart].a && uses[groupEnd].b == uses[groupStart].b)
            ++groupEnd;
        const size_t first = groupStart, last = groupEnd;
        groupStart = groupEnd;
        if (last - first < 2)
            continue; // an open border, not a seam
        // Each use is compared with the whole group, itself included, which never differs. When
        // two uses disagree both count as seams, so the texture is dilated along each of the two
        // UV edges.
        for (size_t u = first; u < last; ++u) {
            const EdgeUse& use = uses[u];
            bool seam = false;
            for (size_t o = first; o < last; ++o)
                if (!sameUv(input.uvs[use.from], input.uvs[uses[o].from]) || !sameUv(input.uvs[use.to], input.uvs[uses[o].to]))
                    seam = true;
            if (!seam)
                continue;
            const Vector2 a(input.uvs[use.from].x * w, input.uvs[use.from].y * h);
            const Vector2 b(input.uvs[use.to].x * w, input.uvs[use.to].y * h);
            const Vector3 pa = input.positions[use.from], pb = input.positions[use.to];
            const Vector2 ab = b - a;
            const float len2 = Vector2::Dot(ab, ab);
            const int xMin = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach - 0.5f)));
            const int xMax = std::min(_width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach - 0.5f)));
            const int yMin = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach - 0.5f)));
            const int yMax = std::min(_height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach - 0.5f)));
            for (int y = yMin; y <= yMax; ++y) {
                for (int x = xMin; x <= xMax; ++x) {
                    const size_t texel = static_cast<size_t>(y) * _width + x;
                    if (_mapped[texel])
                        continue;
                    const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                    // Share of the way from a to b of the point nearest the centre, held to the
                    // segment. An edge with no length in UV space uses a, which avoids dividing by
                    // zero.
                    const float t = len2 > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
                    const Vector2 closest(a.x + ab.x * t, a.y + ab.y * t);
                    const Vector2 d = p - closest;
                    const float dist2 = Vector2::Dot(d, d);
                    if (dist2 > bestDistance[texel])
                        continue;
                    bestDistance[texel] = dist2;
                    dilated[texel] = 1;
                    // The same share applied to the 3D edge: t = 0.25 gives the point a quarter of
                    // the way from pa to pb.
                    positionOf[texel] = pa + (pb - pa) * t;
                }
            }
        }
    }
    // Both arrays hold only 0 or 1, so the merged bytes do too.
    for (size_t i = 0; i < _mapped.size(); ++i)
        _mapped[i] = _mapped[i] | dilated[i];
}

// Runs once, after dilation, so the count and box cover seam texels as well; it adds to
// _mappedCount without resetting it.
void TexelSurfaceMap::MeasureMapped(const std::vector<Vector3>& positionOf)
{
    // The tiles keep every mapped texel's position; a second list of them here would double
    // the biggest part of a car's memory.
    Vector3 lo, hi;
    for (size_t i = 0; i < _mapped.size(); ++i) {
        if (!_mapped[i])
            continue;
        const Vector3 p = positionOf[i];
        // A count of zero marks the first mapped texel, which seeds both corners; the count
        // therefore rises only after these two lines.
        lo = _mappedCount == 0 ? p : Vector3::Min(lo, p);
        hi = _mappedCount == 0 ? p : Vector3::Max(hi, p);
        ++_mappedCount;
    }
    if (_mappedCount > 0)
        _bounds.SetMinMax(lo, hi);
}

std::vector<TexelSurfaceMap::MappedTexel> TexelSurfaceMap::MappedTexels() const
{
    std::vector<MappedTexel> texels;
    texels.reserve(static_cast<size_t>(_mappedCount));
    for (uint32_t tile = 0; tile < static_cast<uint32_t>(_tiles.tileCount()); ++tile)
        for (uint32_t bits = _tiles.TileMask(tile); bits != 0; bits &= bits - 1) {
            const int bit = std::countr_zero(bits);
            // Bits number a tile's texels row by row, four to a row: bit 6 is row 1, column 2, so
            // its texel is the tile's first texel + _width + 2.
            const uint32_t texel = _tiles.TileTexel(tile) + static_cast<uint32_t>((bit >> 2) * _width + (bit & 3));
            texels.push_back({texel, _tiles.TexelPosition(tile, bit)});
        }
    // Tile order is not texel order. With a width of 8 and everything mapped in single tiles, the
    // first tile yields 0 to 3 and then 8 to 11, before the second yields 4.
    std::sort(texels.begin(), texels.end(), [](const MappedTexel& a, const MappedTexel& b) { return a.texel < b.texel; });
    return texels;
}

bool TexelSurfaceMap::SphereContainsAll(Vector3 center, float radius) const
{
    // An empty map counts as contained. Testing the box is cautious: false can be returned
    // although all texels are inside, because a box corner need not hold a texel.
    return _mappedCount == 0 || SphereContainsBox(_bounds, center, radius);
}

bool TexelSurfaceMap::SphereContainsBox(const Bounds& box, Vector3 center, float radius)
{
    // The farthest corner of the box lies within the sphere.
    const Vector3 lo = box.min(), hi = box.max();
    // On each axis the farther of the two faces counts: for a box from 0 to 4 and a centre at 1
    // that is 3. Together the three distances reach the farthest corner.
    const Vector3 far(std::max(std::fabs(center.x - lo.x), std::fabs(center.x - hi.x)),
                      std::max(std::fabs(center.y - lo.y), std::fabs(center.y - hi.y)),
                      std::max(std::fabs(center.z - lo.z), std::fabs(center.z - hi.z)));
    return far.sqrMagnitude() <= radius * radius;
}

} // namespace Engine
