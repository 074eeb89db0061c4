#pragma once
// Where each texel of a texture lies on a mesh: the object-space position of every texel whose
// centre falls inside a UV island, rasterised once per mesh, UV set and texture size. Texels just
// outside an island edge that is a UV seam (the same 3D edge laid out twice in UV) are mapped
// too, onto that edge, so bilinear sampling across a seam never reads unpainted texels. The
// positions are bucketed, 4 x 4 texels at a time, in a uniform 3D grid so a sphere query
// touches only nearby texels.
#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/paint/TexelTileGrid.h"

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct TexelMapInput {
    std::span<const Vector3> positions;
    std::span<const Vector2> uvs;      // one per position
    std::span<const uint32_t> indices; // three per triangle
    int width = 0;
    int height = 0;
    float seamDilationTexels = 1.5f;   // 0 turns seam dilation off
};

class TexelSurfaceMap {
public:
    explicit TexelSurfaceMap(const TexelMapInput& input);

    int width() const { return _width; }
    int height() const { return _height; }
    // Mapped texels: inside islands plus the seam dilation.
    int mappedCount() const { return _mappedCount; }
    int islandCount() const { return _islandTexels; }
    const Bounds& bounds() const { return _bounds; }
    bool IsMapped(int texel) const { return texel >= 0 && texel < static_cast<int>(_mapped.size()) && _mapped[texel]; }

    // Calls visit(texelIndex, position) for every mapped texel within radius of center (object
    // space). Painters that need no positions use tiles() directly.
    template <typename Visit>
    void ForEachInSphere(Vector3 center, float radius, Visit&& visit) const;
    // Every mapped texel, in texel order (sequential writes).
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        const uint8_t* mapped = _mapped.data();
        const uint32_t count = static_cast<uint32_t>(_mapped.size());
        for (uint32_t t = 0; t < count; ++t)
            if (mapped[t])
                visit(t);
    }
    // True when the sphere holds every mapped texel (callers then fill without the grid).
    bool SphereContainsAll(Vector3 center, float radius) const;
    // True when the sphere holds the whole box.
    static bool SphereContainsBox(const Bounds& box, Vector3 center, float radius);

    // The mapped texels in 4 x 4 tiles for sphere queries.
    const TexelTileGrid& tiles() const { return _tiles; }

    struct MappedTexel {
        uint32_t texel;
        Vector3 position;
    };
    // Every mapped texel and its object-space position, in texel order, read back from the
    // tiles (for tests and benchmarks; the map keeps no list of its own).
    std::vector<MappedTexel> MappedTexels() const;

private:
    void Rasterise(const TexelMapInput& input, std::vector<Vector3>& positionOf);
    void DilateSeams(const TexelMapInput& input, std::vector<Vector3>& positionOf);
    void MeasureMapped(const std::vector<Vector3>& positionOf);

    int _width = 0;
    int _height = 0;
    int _islandTexels = 0;
    int _mappedCount = 0;
    std::vector<uint8_t> _mapped;
    Bounds _bounds;
    TexelTileGrid _tiles;
};

template <typename Visit>
void TexelSurfaceMap::ForEachInSphere(Vector3 center, float radius, Visit&& visit) const
{
    _tiles.ForEachHitInSphere(center, radius, [&](std::span<const TexelTileHit> hits) {
        for (const TexelTileHit& hit : hits)
            for (uint32_t bits = hit.mask; bits != 0; bits &= bits - 1) {
                const int bit = std::countr_zero(bits);
                visit(hit.texel + static_cast<uint32_t>((bit >> 2) * _width + (bit & 3)), _tiles.TexelPosition(hit.tile, bit));
            }
    });
}

} // namespace Engine
