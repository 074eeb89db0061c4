#pragma once
// The mapped texels of a texture in 4 x 4 tiles, each with the object-space box and positions of
// its texels, listed in the cells of a uniform 3D grid their boxes overlap. A sphere query tests
// the boxes listed in the cells its own box overlaps several at a time, takes tiles wholly inside
// (for larger spheres) without testing their texels, tests the texels of the rest, and finds
// exactly the texels a test of every texel finds.
#include "engine/core/Vector3.h"
#include "engine/paint/SimdPath.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace Engine {

struct BoxQuery;

// Texels of one tile inside a sphere.
struct TexelTileHit {
    uint32_t texel; // top-left texel of the tile
    uint32_t tile;  // the tile, for TexelTileGrid::TexelPosition
    uint16_t mask;  // bit 4 x row + column: the texels inside
    uint16_t full;  // 1 when all 4 x 4 texels lie in the texture, so rows can be written four-wide
};

class TexelTileGrid {
public:
    static constexpr int kTileSize = 4;

    TexelTileGrid() = default;
    // mapped and positions hold one entry per texel of a width x height texture.
    TexelTileGrid(int width, int height, std::span<const uint8_t> mapped, std::span<const Vector3> positions);

    // Tiles: a 4 x 4 block of the texture whose mapped texels lie close together (a block with
    // texels of distant UV islands makes several tiles).
    int tileCount() const { return static_cast<int>(_info.size()); }
    // A tile's top-left texel, and its texels as bits 4 x row + column.
    uint32_t TileTexel(uint32_t tile) const { return _info[tile].texel; }
    uint16_t TileMask(uint32_t tile) const { return _info[tile].mask; }
    // Position of the texel at bit 4 x row + column of a tile.
    Vector3 TexelPosition(uint32_t tile, int bit) const
    {
        const TileTexels& t = _texels[tile];
        return {t.x[bit], t.y[bit], t.z[bit]};
    }

    // Calls sink(std::span<const TexelTileHit>) with batches of hits. Each mapped texel whose
    // position p passes (p - center).sqrMagnitude() <= radius * radius is in exactly one hit's
    // mask, and no other texel is.
    template <typename Sink>
    void ForEachHitInSphere(Vector3 center, float radius, Sink&& sink, SimdPath path = BestSimdPath()) const
    {
        using S = std::remove_reference_t<Sink>;
        FindHits(center, radius, path,
                 [](void* s, const TexelTileHit* hits, size_t count) { (*static_cast<S*>(s))(std::span<const TexelTileHit>(hits, count)); },
                 const_cast<void*>(static_cast<const void*>(std::addressof(sink))));
    }

private:
    friend struct TexelTileKernels;
    friend struct TexelTileGridBuilder;
    using HitSink = void (*)(void* context, const TexelTileHit* hits, size_t count);
    void FindHits(Vector3 center, float radius, SimdPath path, HitSink sink, void* context) const;
    // The sphere on the boxes' lattice; the limit for whole tiles only when whole is set.
    BoxQuery LatticeQuery(Vector3 center, float radius, bool whole) const;
    // The cell holding v along an axis, clamped to the grid (v is finite).
    int CellOf(float v, int axis) const
    {
        return static_cast<int>(std::min(std::max((v - _origin[axis]) * _invCell[axis], 0.0f), _lastCell[axis]));
    }

    // Texel positions of a tile, bit order; texels not in the tile lie at infinity.
    struct alignas(64) TileTexels {
        float x[16], y[16], z[16];
    };
    struct TileInfo {
        uint32_t texel;
        uint16_t mask; // the tile's texels
        uint16_t full;
    };

    std::vector<TileTexels> _texels; // per tile
    std::vector<TileInfo> _info;
    // Listings of tiles in the cells their boxes overlap, in cell order, eight to a block of two
    // cache lines: the box on a lattice of _step over the grid (rounded outwards, so it holds
    // the tile), and a word with the tile (bits 0-28) and the axes this cell is the tile's first
    // cell on (bits 29-31), so a query takes each tile from one cell only. 16-bit boxes halve
    // what a query reads and are tested exactly in integers.
    struct alignas(64) ListingBlock {
        uint16_t loXY[16]; // x, y of each listing's low corner
        uint16_t hiXY[16];
        uint16_t loZ[8];
        uint16_t hiZ[8];
        uint32_t listing[8];
    };
    static constexpr int kBlockListings = 8;
    std::vector<ListingBlock> _blocks;
    float _step = 1.0f; // lattice spacing of the boxes, a power of two
    float _invStep = 1.0f;
    // Cells ordered x, y, z (z fastest): cells of one (x, y) column are consecutive, so a run
    // of cells along z is one range of listings.
    std::vector<uint32_t> _cellStart;
    // Per axis: the corner of the grid and the far corner of all boxes.
    float _origin[3] = {0, 0, 0};
    float _far[3] = {0, 0, 0};
    float _typicalTile = 0.0f; // median edge of a tile's box
    float _invCell[3] = {1.0f, 1.0f, 1.0f};
    float _lastCell[3] = {0, 0, 0};
    int _dims[3] = {1, 1, 1};
};

} // namespace Engine
