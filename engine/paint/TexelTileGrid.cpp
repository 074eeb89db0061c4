#include "engine/paint/TexelTileGrid.h"

#include "engine/paint/SimdPath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#if defined(DETAILER_PAINT_X86)
#include <immintrin.h>
#endif

namespace Engine {

// The sphere on the boxes' lattice. The centre is rounded to a lattice point; the limits widen
// (near) or narrow (whole) the radius by that rounding and a margin for float rounding in the
// texel test, so the box tests never drop a tile with texels inside nor take one with texels
// outside. Near distance components square as 16-bit lanes of a multiply-add do, which can only
// make a box seem nearer; far components are shifted right by shift (rounded up by bump) and
// capped, so three squares add up within 31 bits.
struct BoxQuery {
    uint16_t c[3];
    uint32_t shift, bump;
    int32_t nearBelow;  // a box reaches into the sphere when its squared near distance is below
    int32_t wholeBelow; // and lies wholly inside when its squared far distance is below
};

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Candidate lists per batch; a batch's hits go to the sink together.
constexpr size_t kBatch = 128;
constexpr size_t kMaxRuns = 32;
// A block's texels farther than this many median tile sizes from its first texel start a new
// tile: they belong to another UV island laid out next to it.
constexpr float kTileSplit = 1.5f;
// Spheres with a radius of this many median tile sizes or more look for tiles wholly inside, which
// then need no test of their texels; smaller ones hold too few for the extra box test to pay.
constexpr float kWholeTileRadius = 2.0f;
// Grid cell edge in median tile sizes, and the share of it along z: a run of cells along z is
// one range of listings, so thinner cells there cut the boxes a hit tests at no extra cost.
constexpr float kCellTiles = 2.0f;
constexpr float kRunCellShare = 0.5f;
constexpr int kMaxCellsPerAxis = 1024;
// A listing word: the tile in the low bits, its first-cell bits on top.
constexpr int kFirstShift = 29;
constexpr uint32_t kTileBits = (1u << kFirstShift) - 1u;

struct Sphere {
    float cx, cy, cz, r2;
};

constexpr uint32_t kLatticeCap = 16384;
constexpr double kLatticeMax = 65535.0;
constexpr float kLatticeMaxF = 65535.0f;
// A box edge spans at most this many lattice steps, leaving room for outward rounding.
constexpr double kLatticeSpan = 65000.0;

int Lowest(uint32_t bits) { return __builtin_ctz(bits); }

#if defined(DETAILER_PAINT_X86)
// Lane orders that move the set lanes of an 8-bit mask to the front.
constexpr std::array<uint64_t, 256> CompactTable()
{
    std::array<uint64_t, 256> table{};
    for (uint32_t m = 0; m < 256; ++m) {
        uint64_t order = 0;
        int out = 0;
        for (uint32_t lane = 0; lane < 8; ++lane)
            if ((m >> lane) & 1u)
                order |= static_cast<uint64_t>(lane) << (8 * out++);
        table[m] = order;
    }
    return table;
}
constexpr std::array<uint64_t, 256> kCompact = CompactTable();
#endif

} // namespace

// The query's inner loops, one set per vector path. Every path computes the squared distance of
// a texel exactly as (p - c).sqrMagnitude() does, and tests boxes exactly in integers with
// limits that allow for float rounding in that test, so all paths agree bit for bit.
struct TexelTileKernels {
    using Grid = TexelTileGrid;

    // Listings [begin, end) of a run of cells along z; a listing counts only when its cell is
    // the tile's first on each axis in need (bit 2: those before zFirstEnd, in the run's first
    // cell, count as first along z).
    struct ListingRun {
        uint32_t begin, zFirstEnd, end, need;
    };

    // Classifies the listings of runs of cells: tiles that may reach into the sphere go to
    // partial, tiles wholly inside to whole. The lists have room for all the runs' listings
    // and 8 entries more.
    using Boxes = void (*)(const Grid& grid, const ListingRun* runs, size_t count, const BoxQuery& q, uint32_t* partial, size_t& np,
                           uint32_t* whole, size_t& nw);
    // Tests the texels of the tiles; writes hits with texels inside and returns their count.
    using Texels = size_t (*)(const Grid& grid, const uint32_t* tiles, size_t n, const Sphere& s, TexelTileHit* out);

    // The square a 16-bit multiply-add gives for a near distance component: components of
    // 32768 or more wrap to smaller squares, and sums past 31 bits wrap negative, so a box
    // can only seem nearer than it is. The vector paths get the same from their lanes.
    static uint32_t NearSquare(uint32_t n)
    {
        const int32_t lane = static_cast<int16_t>(static_cast<uint16_t>(n));
        return static_cast<uint32_t>(lane * lane);
    }

    template <bool Whole>
    static void BoxesScalar(const Grid& grid, const ListingRun* runs, size_t count, const BoxQuery& q, uint32_t* partial, size_t& np,
                            uint32_t* whole, size_t& nw)
    {
        for (const ListingRun& run : std::span(runs, count)) {
            for (uint32_t i = run.begin; i < run.end; ++i) {
                const Grid::ListingBlock& b = grid._blocks[i / Grid::kBlockListings];
                const uint32_t j = i % Grid::kBlockListings;
                const uint32_t lo[3] = {b.loXY[2 * j], b.loXY[2 * j + 1], b.loZ[j]}, hi[3] = {b.hiXY[2 * j], b.hiXY[2 * j + 1], b.hiZ[j]};
                uint32_t near2 = 0, far2 = 0;
                for (int a = 0; a < 3; ++a) {
                    const uint32_t c = q.c[a];
                    const uint32_t n = lo[a] > c ? lo[a] - c : (c > hi[a] ? c - hi[a] : 0u);
                    const uint32_t f = std::max(c > lo[a] ? c - lo[a] : lo[a] - c, c > hi[a] ? c - hi[a] : hi[a] - c);
                    const uint32_t fk = std::min((f >> q.shift) + q.bump, kLatticeCap);
                    near2 += NearSquare(n);
                    far2 += fk * fk;
                }
                const uint32_t listing = b.listing[j];
                const bool mine = (((listing >> kFirstShift) | (i < run.zFirstEnd ? 4u : 0u)) & run.need) == run.need;
                const bool near = mine && static_cast<int32_t>(near2) < q.nearBelow;
                const bool all = Whole && mine && static_cast<int32_t>(far2) < q.wholeBelow;
                partial[np] = listing & kTileBits;
                np += near && !all ? 1 : 0;
                whole[nw] = listing & kTileBits;
                nw += all ? 1 : 0;
            }
        }
    }

    static size_t TexelsScalar(const Grid& grid, const uint32_t* tiles, size_t n, const Sphere& s, TexelTileHit* out)
    {
        size_t hits = 0;
        for (size_t k = 0; k < n; ++k) {
            const uint32_t t = tiles[k];
            const Grid::TileTexels& p = grid._texels[t];
            uint32_t mask = 0;
            for (int bit = 0; bit < 16; ++bit) {
                const float dx = p.x[bit] - s.cx, dy = p.y[bit] - s.cy, dz = p.z[bit] - s.cz;
                mask |= (dx * dx + dy * dy + dz * dz <= s.r2 ? 1u : 0u) << bit;
            }
            hits += Emit(grid, t, mask, out + hits);
        }
        return hits;
    }

#if defined(DETAILER_PAINT_X86)
    // Unsigned 16-bit helpers SSE2 lacks.
    static __m128i Min16(__m128i a, __m128i b) { return _mm_sub_epi16(a, _mm_subs_epu16(a, b)); }
    static __m128i Max16(__m128i a, __m128i b) { return _mm_add_epi16(b, _mm_subs_epu16(a, b)); }
    static __m128i AbsDiff16(__m128i a, __m128i b) { return _mm_or_si128(_mm_subs_epu16(a, b), _mm_subs_epu16(b, a)); }

    template <bool Whole>
    static void BoxesSse2(const Grid& grid, const ListingRun* runs, size_t count, const BoxQuery& q, uint32_t* partial, size_t& np,
                          uint32_t* whole, size_t& nw)
    {
        const Grid::ListingBlock* blocks = grid._blocks.data();
        size_t nearCount = np, allCount = nw;
        const __m128i cxy = _mm_set1_epi32(static_cast<int>(q.c[0] | (static_cast<uint32_t>(q.c[1]) << 16)));
        const __m128i cz = _mm_set1_epi16(static_cast<short>(q.c[2]));
        const __m128i shift = _mm_cvtsi32_si128(static_cast<int>(q.shift)), bump = _mm_set1_epi16(static_cast<short>(q.bump));
        const __m128i cap = _mm_set1_epi16(static_cast<short>(kLatticeCap)), zero = _mm_setzero_si128();
        const __m128i nearBelow = _mm_set1_epi32(q.nearBelow), wholeBelow = _mm_set1_epi32(q.wholeBelow);
        const __m128i iota = _mm_setr_epi32(0, 1, 2, 3), zBit = _mm_set1_epi32(4);
        for (const ListingRun& run : std::span(runs, count)) {
            const __m128i needs = _mm_set1_epi32(static_cast<int>(run.need)), zEnd = _mm_set1_epi32(static_cast<int>(run.zFirstEnd));
            const __m128i begin = _mm_set1_epi32(static_cast<int>(run.begin)), end = _mm_set1_epi32(static_cast<int>(run.end));
            for (uint32_t i = run.begin & ~3u; i < run.end; i += 4) {
                const Grid::ListingBlock& b = blocks[i / Grid::kBlockListings];
                const uint32_t j = i % Grid::kBlockListings;
                const __m128i index = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(i)), iota);
                const __m128i words = _mm_load_si128(reinterpret_cast<const __m128i*>(b.listing + j));
                const __m128i first = _mm_or_si128(_mm_srli_epi32(words, kFirstShift), _mm_and_si128(_mm_cmplt_epi32(index, zEnd), zBit));
                const __m128i inRun = _mm_andnot_si128(_mm_cmplt_epi32(index, begin), _mm_cmplt_epi32(index, end));
                const __m128i mine = _mm_and_si128(_mm_cmpeq_epi32(_mm_and_si128(first, needs), needs), inRun);
                const uint32_t valid = static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(mine)));
                const __m128i loXY = _mm_load_si128(reinterpret_cast<const __m128i*>(b.loXY + 2 * j));
                const __m128i hiXY = _mm_load_si128(reinterpret_cast<const __m128i*>(b.hiXY + 2 * j));
                const __m128i loZ = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b.loZ + j));
                const __m128i hiZ = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b.hiZ + j));
                const __m128i nxy = _mm_or_si128(_mm_subs_epu16(loXY, cxy), _mm_subs_epu16(cxy, hiXY));
                const __m128i nz = _mm_or_si128(_mm_subs_epu16(loZ, cz), _mm_subs_epu16(cz, hiZ));
                const __m128i nz32 = _mm_unpacklo_epi16(nz, zero);
                const __m128i near2 = _mm_add_epi32(_mm_madd_epi16(nxy, nxy), _mm_madd_epi16(nz32, nz32));
                uint32_t all = 0;
                if constexpr (Whole) {
                    const __m128i fxy = Min16(_mm_add_epi16(_mm_srl_epi16(Max16(AbsDiff16(cxy, loXY), AbsDiff16(cxy, hiXY)), shift), bump), cap);
                    const __m128i fz = Min16(_mm_add_epi16(_mm_srl_epi16(Max16(AbsDiff16(cz, loZ), AbsDiff16(cz, hiZ)), shift), bump), cap);
                    const __m128i fz32 = _mm_unpacklo_epi16(fz, zero);
                    const __m128i far2 = _mm_add_epi32(_mm_madd_epi16(fxy, fxy), _mm_madd_epi16(fz32, fz32));
                    all = static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(far2, wholeBelow)))) & valid;
                }
                const uint32_t near = static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(near2, nearBelow)))) & valid & ~all;
                for (uint32_t k = 0; k < 4; ++k) {
                    const uint32_t tile = b.listing[j + k] & kTileBits;
                    partial[nearCount] = tile;
                    nearCount += (near >> k) & 1u;
                    whole[allCount] = tile;
                    allCount += (all >> k) & 1u;
                }
            }
        }
        np = nearCount;
        nw = allCount;
    }

    static size_t TexelsSse2(const Grid& grid, const uint32_t* tiles, size_t n, const Sphere& s, TexelTileHit* out)
    {
        const __m128 cx = _mm_set1_ps(s.cx), cy = _mm_set1_ps(s.cy), cz = _mm_set1_ps(s.cz), r2 = _mm_set1_ps(s.r2);
        size_t hits = 0;
        for (size_t k = 0; k < n; ++k) {
            const uint32_t t = tiles[k];
            const Grid::TileTexels& p = grid._texels[t];
            uint32_t mask = 0;
            for (int q = 0; q < 16; q += 4) {
                const __m128 dx = _mm_sub_ps(_mm_load_ps(p.x + q), cx);
                const __m128 dy = _mm_sub_ps(_mm_load_ps(p.y + q), cy);
                const __m128 dz = _mm_sub_ps(_mm_load_ps(p.z + q), cz);
                const __m128 d2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
                mask |= static_cast<uint32_t>(_mm_movemask_ps(_mm_cmple_ps(d2, r2))) << q;
            }
            hits += Emit(grid, t, mask, out + hits);
        }
        return hits;
    }


    __attribute__((target("avx2,popcnt"))) static void Append(__m256i lanes, uint32_t mask, uint32_t* list, size_t& count)
    {
        const __m256i order = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(kCompact[mask])));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(list + count), _mm256_permutevar8x32_epi32(lanes, order));
        count += static_cast<size_t>(_mm_popcnt_u32(mask));
    }

    __attribute__((target("avx2,popcnt"))) static __m256i AbsDiff16(__m256i a, __m256i b)
    {
        return _mm256_or_si256(_mm256_subs_epu16(a, b), _mm256_subs_epu16(b, a));
    }

    template <bool Whole>
    __attribute__((target("avx2,popcnt"))) static void BoxesAvx2(const Grid& grid, const ListingRun* runs, size_t count, const BoxQuery& q,
                                                                 uint32_t* partial, size_t& np, uint32_t* whole, size_t& nw)
    {
        const Grid::ListingBlock* blocks = grid._blocks.data();
        size_t nearCount = np, allCount = nw;
        const __m256i cxy = _mm256_set1_epi32(static_cast<int>(q.c[0] | (static_cast<uint32_t>(q.c[1]) << 16)));
        const __m128i cz = _mm_set1_epi16(static_cast<short>(q.c[2]));
        const __m128i shift = _mm_cvtsi32_si128(static_cast<int>(q.shift));
        const __m256i bump = _mm256_set1_epi16(static_cast<short>(q.bump)), cap = _mm256_set1_epi16(static_cast<short>(kLatticeCap));
        const __m128i bumpZ = _mm256_castsi256_si128(bump), capZ = _mm256_castsi256_si128(cap);
        const __m256i nearBelow = _mm256_set1_epi32(q.nearBelow), wholeBelow = _mm256_set1_epi32(q.wholeBelow);
        const __m256i iota = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), zBit = _mm256_set1_epi32(4), eight = _mm256_set1_epi32(8);
        for (const ListingRun& run : std::span(runs, count)) {
            const __m256i needs = _mm256_set1_epi32(static_cast<int>(run.need)), zEnd = _mm256_set1_epi32(static_cast<int>(run.zFirstEnd));
            const __m256i beforeBegin = _mm256_set1_epi32(static_cast<int>(run.begin) - 1), end = _mm256_set1_epi32(static_cast<int>(run.end));
            const uint32_t firstBlock = run.begin / Grid::kBlockListings, endBlock = (run.end + Grid::kBlockListings - 1) / Grid::kBlockListings;
            __m256i index = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(firstBlock * Grid::kBlockListings)), iota);
            for (const Grid::ListingBlock* at = blocks + firstBlock; at != blocks + endBlock; ++at, index = _mm256_add_epi32(index, eight)) {
                const Grid::ListingBlock& b = *at;
                const __m256i words = _mm256_load_si256(reinterpret_cast<const __m256i*>(b.listing));
                const __m256i first = _mm256_or_si256(_mm256_srli_epi32(words, kFirstShift),
                                                      _mm256_and_si256(_mm256_cmpgt_epi32(zEnd, index), zBit));
                const __m256i inRun = _mm256_and_si256(_mm256_cmpgt_epi32(index, beforeBegin), _mm256_cmpgt_epi32(end, index));
                const __m256i mine = _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_and_si256(first, needs), needs), inRun);
                const uint32_t valid = static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(mine)));
                const __m256i loXY = _mm256_load_si256(reinterpret_cast<const __m256i*>(b.loXY));
                const __m256i hiXY = _mm256_load_si256(reinterpret_cast<const __m256i*>(b.hiXY));
                const __m128i loZ = _mm_load_si128(reinterpret_cast<const __m128i*>(b.loZ));
                const __m128i hiZ = _mm_load_si128(reinterpret_cast<const __m128i*>(b.hiZ));
                const __m256i nxy = _mm256_or_si256(_mm256_subs_epu16(loXY, cxy), _mm256_subs_epu16(cxy, hiXY));
                const __m256i nz = _mm256_cvtepu16_epi32(_mm_or_si128(_mm_subs_epu16(loZ, cz), _mm_subs_epu16(cz, hiZ)));
                const __m256i near2 = _mm256_add_epi32(_mm256_madd_epi16(nxy, nxy), _mm256_madd_epi16(nz, nz));
                const __m256i lanes = _mm256_and_si256(words, _mm256_set1_epi32(static_cast<int>(kTileBits)));
                uint32_t all = 0;
                if constexpr (Whole) {
                    const __m256i fxy = _mm256_min_epu16(
                        _mm256_add_epi16(_mm256_srl_epi16(_mm256_max_epu16(AbsDiff16(cxy, loXY), AbsDiff16(cxy, hiXY)), shift), bump), cap);
                    const __m128i fzNarrow = _mm_max_epu16(_mm_or_si128(_mm_subs_epu16(cz, loZ), _mm_subs_epu16(loZ, cz)),
                                                           _mm_or_si128(_mm_subs_epu16(cz, hiZ), _mm_subs_epu16(hiZ, cz)));
                    const __m256i fz = _mm256_cvtepu16_epi32(_mm_min_epu16(_mm_add_epi16(_mm_srl_epi16(fzNarrow, shift), bumpZ), capZ));
                    const __m256i far2 = _mm256_add_epi32(_mm256_madd_epi16(fxy, fxy), _mm256_madd_epi16(fz, fz));
                    all = static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(wholeBelow, far2)))) & valid;
                    Append(lanes, all, whole, allCount);
                }
                const uint32_t near =
                    static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(nearBelow, near2)))) & valid & ~all;
                Append(lanes, near, partial, nearCount);
            }
        }
        np = nearCount;
        nw = allCount;
    }

    __attribute__((target("avx2,popcnt"))) static size_t TexelsAvx2(const Grid& grid, const uint32_t* tiles, size_t n, const Sphere& s,
                                                                    TexelTileHit* out)
    {
        const __m256 cx = _mm256_set1_ps(s.cx), cy = _mm256_set1_ps(s.cy), cz = _mm256_set1_ps(s.cz), r2 = _mm256_set1_ps(s.r2);
        size_t hits = 0;
        for (size_t k = 0; k < n; ++k) {
            const uint32_t t = tiles[k];
            const Grid::TileTexels& p = grid._texels[t];
            uint32_t mask = 0;
            for (int q = 0; q < 16; q += 8) {
                const __m256 dx = _mm256_sub_ps(_mm256_load_ps(p.x + q), cx);
                const __m256 dy = _mm256_sub_ps(_mm256_load_ps(p.y + q), cy);
                const __m256 dz = _mm256_sub_ps(_mm256_load_ps(p.z + q), cz);
                const __m256 d2 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)), _mm256_mul_ps(dz, dz));
                mask |= static_cast<uint32_t>(_mm256_movemask_ps(_mm256_cmp_ps(d2, r2, _CMP_LE_OQ))) << q;
            }
            hits += Emit(grid, t, mask, out + hits);
        }
        return hits;
    }
#endif

    // Writes the hit; counts it only when texels of the tile are inside. The mask needs no
    // trim to the tile's texels: the others lie at infinity and never pass the test.
    static size_t Emit(const Grid& grid, uint32_t tile, uint32_t mask, TexelTileHit* out)
    {
        const Grid::TileInfo& info = grid._info[tile];
        *out = {info.texel, tile, static_cast<uint16_t>(mask), info.full};
        return mask != 0 ? 1 : 0;
    }

    struct Kernels {
        Boxes boxes[2]; // without and with the search for whole tiles
        Texels texels;
    };
    static Kernels For(SimdPath path)
    {
#if defined(DETAILER_PAINT_X86)
        if (path == SimdPath::Avx2 && SimdPathSupported(SimdPath::Avx2))
            return {{BoxesAvx2<false>, BoxesAvx2<true>}, TexelsAvx2};
        if (path != SimdPath::Scalar)
            return {{BoxesSse2<false>, BoxesSse2<true>}, TexelsSse2};
#else
        (void)path;
#endif
        return {{BoxesScalar<false>, BoxesScalar<true>}, TexelsScalar};
    }
    // The kernels of a path, looked up once: a hit costs a few hundred instructions, so the
    // processor check is worth keeping out of it.
    static const Kernels& Select(SimdPath path)
    {
        static const Kernels kernels[3] = {For(SimdPath::Scalar), For(SimdPath::Sse2), For(SimdPath::Avx2)};
        const auto index = static_cast<size_t>(path);
        return kernels[index < 3 ? index : 0];
    }
};

// Builds a grid in named phases; each takes what it works on as arguments (so the compiler
// keeps sizes and pointers in registers) and hands its result to the next.
struct TexelTileGridBuilder {
    using Grid = TexelTileGrid;

    // A 4 x 4 block's mapped texels (bit 4 x row + column).
    struct Block {
        uint32_t texel;
        uint16_t mask;
        uint16_t full;
    };
    struct Tile {
        Grid::TileTexels texels;
        Grid::TileInfo info;
        Vector3 lo, hi;
    };
    // The cells a tile's box overlaps, per axis.
    struct CellRange {
        int first[3], last[3];
    };
    struct Cells {
        std::vector<CellRange> ranges; // per tile
        size_t listings = 0;           // over all cells
        Vector3 span;                  // of the box around all tiles
    };

    static uint32_t TexelOf(const Block& b, int bit, int width) { return b.texel + static_cast<uint32_t>((bit / 4) * width + bit % 4); }

    // Calls f(cell, first) for every cell of a range; first has bit a set when the cell is the
    // range's first along axis a.
    template <typename F>
    static void ForEachCell(const Grid& grid, const CellRange& r, F&& f)
    {
        auto cellIndex = [&](int x, int y, int z) { return (static_cast<size_t>(x) * grid._dims[1] + y) * grid._dims[2] + z; };
        for (int x = r.first[0]; x <= r.last[0]; ++x)
            for (int y = r.first[1]; y <= r.last[1]; ++y)
                for (int z = r.first[2]; z <= r.last[2]; ++z)
                    f(cellIndex(x, y, z), (x == r.first[0] ? 1u : 0u) | (y == r.first[1] ? 2u : 0u) | (z == r.first[2] ? 4u : 0u));
    }

    // 1. The blocks with mapped texels, in texture order, and the median of their largest box
    //    edges (typical): the size every later phase measures in.
    static std::vector<Block> FindBlocks(int width, int height, std::span<const uint8_t> mapped, std::span<const Vector3> positions,
                                         float& typical)
    {
        const int tilesX = (width + Grid::kTileSize - 1) / Grid::kTileSize, tilesY = (height + Grid::kTileSize - 1) / Grid::kTileSize;
        std::vector<Block> blocks;
        std::vector<float> sizes; // largest box edge of each block
        for (int ty = 0; ty < tilesY; ++ty) {
            for (int tx = 0; tx < tilesX; ++tx) {
                const int x0 = tx * Grid::kTileSize, y0 = ty * Grid::kTileSize;
                Block block{static_cast<uint32_t>(y0 * width + x0), 0,
                            static_cast<uint16_t>(x0 + Grid::kTileSize <= width && y0 + Grid::kTileSize <= height ? 1 : 0)};
                for (int row = 0; row < Grid::kTileSize && y0 + row < height; ++row)
                    for (int col = 0; col < Grid::kTileSize && x0 + col < width; ++col)
                        if (mapped[static_cast<size_t>(y0 + row) * width + x0 + col])
                            block.mask = static_cast<uint16_t>(block.mask | (1u << (row * 4 + col)));
                if (block.mask == 0)
                    continue;
                Vector3 lo(kInfinity, kInfinity, kInfinity), hi = -lo;
                for (uint32_t bits = block.mask; bits != 0; bits &= bits - 1) {
                    const Vector3 p = positions[TexelOf(block, Lowest(bits), width)];
                    lo = Vector3::Min(lo, p);
                    hi = Vector3::Max(hi, p);
                }
                const Vector3 size = hi - lo;
                sizes.push_back(std::max({size.x, size.y, size.z}));
                blocks.push_back(block);
            }
        }
        if (!blocks.empty()) {
            std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2), sizes.end());
            typical = sizes[sizes.size() / 2];
        }
        return blocks;
    }

    // 2. Each block's texels grouped around a first texel: those within split of it on every
    //    axis make one tile, the rest start another.
    static std::vector<Tile> SplitIntoTiles(const std::vector<Block>& blocks, int width, std::span<const Vector3> positions, float split)
    {
        std::vector<Tile> tiles;
        tiles.reserve(blocks.size());
        for (const Block& block : blocks) {
            for (uint32_t left = block.mask; left != 0;) {
                const Vector3 seed = positions[TexelOf(block, Lowest(left), width)];
                Tile tile{};
                std::fill(std::begin(tile.texels.x), std::end(tile.texels.x), kInfinity);
                std::fill(std::begin(tile.texels.y), std::end(tile.texels.y), kInfinity);
                std::fill(std::begin(tile.texels.z), std::end(tile.texels.z), kInfinity);
                tile.lo = Vector3(kInfinity, kInfinity, kInfinity);
                tile.hi = -tile.lo;
                uint32_t mine = 0;
                for (uint32_t bits = left; bits != 0; bits &= bits - 1) {
                    const int bit = Lowest(bits);
                    const Vector3 p = positions[TexelOf(block, bit, width)];
                    if (std::fabs(p.x - seed.x) > split || std::fabs(p.y - seed.y) > split || std::fabs(p.z - seed.z) > split)
                        continue;
                    mine |= 1u << bit;
                    tile.texels.x[bit] = p.x;
                    tile.texels.y[bit] = p.y;
                    tile.texels.z[bit] = p.z;
                    tile.lo = Vector3::Min(tile.lo, p);
                    tile.hi = Vector3::Max(tile.hi, p);
                }
                left &= ~mine;
                tile.info = {block.texel, static_cast<uint16_t>(mine), block.full};
                tiles.push_back(tile);
            }
        }
        return tiles;
    }

    // 3. The grid over all boxes: cells of a couple of median tiles, coarser while the grid or
    //    the listings (each tile in every cell its box overlaps) would grow past a few per tile.
    static Cells SizeCells(Grid& grid, const std::vector<Tile>& tiles, float typical)
    {
        Cells cells;
        Vector3 lo(kInfinity, kInfinity, kInfinity), hi = -lo;
        for (const Tile& t : tiles) {
            lo = Vector3::Min(lo, t.lo);
            hi = Vector3::Max(hi, t.hi);
        }
        const Vector3 span = hi - lo;
        cells.span = span;
        for (int a = 0; a < 3; ++a) {
            grid._origin[a] = lo[a];
            grid._far[a] = hi[a];
        }
        float cell = typical * kCellTiles;
        const float largest = std::max({span.x, span.y, span.z});
        if (!(cell > 0.0f))
            cell = largest > 0.0f ? largest / 16.0f : 1.0f;
        std::vector<CellRange>& ranges = cells.ranges;
        ranges.resize(tiles.size());
        size_t listings = 0;
        const double maxCells = std::max(64.0, 8.0 * static_cast<double>(tiles.size()));
        for (;;) {
            for (int a = 0; a < 3; ++a) {
                const float edge = a == 2 ? cell * kRunCellShare : cell;
                grid._dims[a] = static_cast<int>(std::min<float>(std::floor(span[a] / edge) + 1.0f, kMaxCellsPerAxis));
                grid._invCell[a] = 1.0f / edge;
            }
            for (int a = 0; a < 3; ++a)
                grid._lastCell[a] = static_cast<float>(grid._dims[a] - 1);
            listings = 0;
            for (size_t i = 0; i < tiles.size(); ++i) {
                size_t n = 1;
                for (int a = 0; a < 3; ++a) {
                    ranges[i].first[a] = grid.CellOf(tiles[i].lo[a], a);
                    ranges[i].last[a] = grid.CellOf(tiles[i].hi[a], a);
                    n *= static_cast<size_t>(ranges[i].last[a] - ranges[i].first[a] + 1);
                }
                listings += n;
            }
            if (static_cast<double>(grid._dims[0]) * grid._dims[1] * grid._dims[2] <= maxCells && listings <= 16 * tiles.size())
                break;
            cell *= 1.5f;
        }
        cells.listings = listings;
        return cells;
    }

    // 4. Where each cell's listings start.
    static void CountListings(Grid& grid, const std::vector<CellRange>& ranges)
    {
        const size_t cellCount = static_cast<size_t>(grid._dims[0]) * grid._dims[1] * grid._dims[2];
        grid._cellStart.assign(cellCount + 1, 0);
        for (const CellRange& r : ranges)
            ForEachCell(grid, r, [&](size_t c, uint32_t) { ++grid._cellStart[c + 1]; });
        for (size_t c = 0; c < cellCount; ++c)
            grid._cellStart[c + 1] += grid._cellStart[c];
    }

    // 5. The tiles, and their boxes on the lattice listed in their cells.
    static void WriteListings(Grid& grid, const std::vector<Tile>& tiles, const Cells& cells)
    {
        // Tiles stay in texture order: a hit's tiles are a patch of the texture, so rows of them
        // lie together in memory.
        grid._texels.resize(tiles.size());
        grid._info.resize(tiles.size());
        // The lattice: a power of two, so its points are exact in the query's arithmetic.
        const Vector3 span = cells.span;
        int exponent = 0;
        std::frexp(std::max({static_cast<double>(span.x), static_cast<double>(span.y), static_cast<double>(span.z)}) / kLatticeSpan, &exponent);
        grid._step = std::ldexp(1.0f, std::max(exponent, -100));
        grid._invStep = 1.0f / grid._step;
        auto onLattice = [&](float v, int a, double outwards) {
            const double steps = (static_cast<double>(v) - grid._origin[a]) / grid._step;
            return static_cast<uint16_t>(std::clamp(outwards < 0 ? std::floor(steps) - 1.0 : std::ceil(steps) + 1.0, 0.0, kLatticeMax));
        };
        grid._blocks.assign((cells.listings + Grid::kBlockListings - 1) / Grid::kBlockListings, Grid::ListingBlock{});
        std::vector<uint32_t> cursor(grid._cellStart.begin(), grid._cellStart.end() - 1);
        for (uint32_t i = 0; i < tiles.size(); ++i) {
            const Tile& t = tiles[i];
            grid._texels[i] = t.texels;
            grid._info[i] = t.info;
            const uint16_t boxLo[3] = {onLattice(t.lo.x, 0, -1), onLattice(t.lo.y, 1, -1), onLattice(t.lo.z, 2, -1)};
            const uint16_t boxHi[3] = {onLattice(t.hi.x, 0, 1), onLattice(t.hi.y, 1, 1), onLattice(t.hi.z, 2, 1)};
            ForEachCell(grid, cells.ranges[i], [&](size_t c, uint32_t first) {
                const uint32_t at = cursor[c]++;
                Grid::ListingBlock& block = grid._blocks[at / Grid::kBlockListings];
                const uint32_t j = at % Grid::kBlockListings;
                block.loXY[2 * j] = boxLo[0];
                block.loXY[2 * j + 1] = boxLo[1];
                block.loZ[j] = boxLo[2];
                block.hiXY[2 * j] = boxHi[0];
                block.hiXY[2 * j + 1] = boxHi[1];
                block.hiZ[j] = boxHi[2];
                block.listing[j] = i | (first << kFirstShift);
            });
        }
    }
};

TexelTileGrid::TexelTileGrid(int width, int height, std::span<const uint8_t> mapped, std::span<const Vector3> positions)
{
    using Build = TexelTileGridBuilder;
    const size_t texelCount = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
    if (texelCount == 0 || mapped.size() < texelCount || positions.size() < texelCount)
        return;
    float typical = 0.0f;
    const std::vector<Build::Block> blocks = Build::FindBlocks(width, height, mapped, positions, typical);
    if (blocks.empty())
        return;
    _typicalTile = typical;
    const std::vector<Build::Tile> tiles = Build::SplitIntoTiles(blocks, width, positions, typical * kTileSplit);
    if (tiles.size() > kTileBits)
        return; // more than 8 billion texels: no such texture
    const Build::Cells cells = Build::SizeCells(*this, tiles, typical);
    Build::CountListings(*this, cells.ranges);
    Build::WriteListings(*this, tiles, cells);
}

BoxQuery TexelTileGrid::LatticeQuery(Vector3 center, float radius, bool whole) const
{
    // Rounding the centre moves it by e steps at most; the texel test passes only within
    // radius x (1 + 3 float epsilons), so near boxes lie within R (1 + 1e-5) + e of the rounded
    // centre, and boxes within R (1 - 1e-5) - e of it hold only texels that pass.
    BoxQuery q{};
    const float c[3] = {center.x, center.y, center.z};
    // Steps in float are off by 2^-8 of a step plus a float epsilon of the offset at most; the
    // sum of the axes' offsets bounds their length.
    float offsets = 0.0f;
    for (int a = 0; a < 3; ++a) {
        const float steps = (c[a] - _origin[a]) * _invStep;
        const float inside = steps > 0.0f ? (steps < kLatticeMaxF ? steps : kLatticeMaxF) : 0.0f;
        const int point = static_cast<int>(inside + 0.5f);
        q.c[a] = static_cast<uint16_t>(point);
        offsets += std::fabs(steps - static_cast<float>(point));
    }
    // Float sums of the offsets are off by a few float epsilons of them.
    const double e = static_cast<double>(offsets) * (1.0 + 1e-5) + 0.02, r = static_cast<double>(radius) * _invStep;
    // Squares are whole numbers: below the floor of the limit plus one is at most the limit.
    auto below = [](double limit2) { return static_cast<int32_t>(std::min(limit2, 2147483646.0)) + 1; };
    const double nearR = r * (1.0 + 1e-5) + e;
    q.nearBelow = below(nearR * nearR);
    if (!whole)
        return q;
    const double wholeR = r * (1.0 - 1e-5) - e;
    // Far components above the cap only occur beyond these radii, so capping them changes nothing.
    q.shift = wholeR < 16000.0 ? 0u : 2u;
    q.bump = q.shift != 0 ? 1u : 0u;
    const double scale = q.shift != 0 ? 1.0 / 16.0 : 1.0;
    q.wholeBelow = wholeR > 0.0 ? below(wholeR * wholeR * scale) : 0;
    return q;
}

void TexelTileGrid::FindHits(Vector3 center, float radius, SimdPath path, HitSink sink, void* context) const
{
    if (_info.empty() || !(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y) ||
        !std::isfinite(center.z))
        return;
    // Every tile that can reach into the sphere overlaps its box (widened for rounding), and
    // is taken from the cell holding the low corner of that overlap.
    const float c[3] = {center.x, center.y, center.z};
    float lo[3], hi[3];
    for (int a = 0; a < 3; ++a) {
        const float reach = radius * 1.001f + 1e-6f * std::fabs(c[a]);
        lo[a] = c[a] - reach;
        hi[a] = c[a] + reach;
        if (hi[a] < _origin[a] || lo[a] > _far[a])
            return;
    }
    int first[3], last[3];
    for (int a = 0; a < 3; ++a) {
        first[a] = CellOf(lo[a], a);
        last[a] = CellOf(hi[a], a);
    }

    const TexelTileKernels::Kernels& kernels = TexelTileKernels::Select(path);
    const bool findWhole = radius >= kWholeTileRadius * _typicalTile;
    const TexelTileKernels::Boxes boxes = kernels.boxes[findWhole ? 1 : 0];
    const TexelTileKernels::Texels texels = kernels.texels;
    const Sphere s{center.x, center.y, center.z, radius * radius};
    const BoxQuery q = LatticeQuery(center, radius, findWhole);
    uint32_t partial[kBatch + 8], whole[kBatch + 8];
    TexelTileHit hits[2 * kBatch + 8];
    size_t np = 0, nw = 0;
    auto flush = [&] {
        size_t nh = 0;
        for (size_t k = 0; k < nw; ++k) {
            const TileInfo& info = _info[whole[k]];
            hits[nh++] = {info.texel, whole[k], info.mask, info.full};
        }
        nh += texels(*this, partial, np, s, hits + nh);
        if (nh > 0)
            sink(context, hits, nh);
        np = nw = 0;
    };
    // Runs of cells are classified together; their listings may all become candidates.
    TexelTileKernels::ListingRun runs[kMaxRuns];
    size_t runCount = 0, pending = 0;
    auto classify = [&] {
        boxes(*this, runs, runCount, q, partial, np, whole, nw);
        runCount = pending = 0;
    };
    const uint32_t* cellStart = _cellStart.data();
    const size_t rowStride = static_cast<size_t>(_dims[2]), planeStride = static_cast<size_t>(_dims[1]) * rowStride;
    const size_t firstColumn = static_cast<size_t>(first[0]) * planeStride + static_cast<size_t>(first[1]) * rowStride;
    const size_t lastPlane = firstColumn + static_cast<size_t>(last[0] - first[0]) * planeStride;
    const size_t columnSpan = static_cast<size_t>(last[1] - first[1]) * rowStride;
    // In the query's first column or row of cells every listing holds the overlap's low corner
    // along that axis; elsewhere only a tile's own first cell does.
    for (size_t plane = firstColumn; plane <= lastPlane; plane += planeStride) {
        const uint32_t needX = plane != firstColumn ? 5u : 4u;
        for (size_t at = plane; at <= plane + columnSpan; at += rowStride) {
            const uint32_t need = at != plane ? needX | 2u : needX;
            const uint32_t* column = cellStart + at;
            uint32_t begin = column[first[2]];
            const uint32_t zFirstEnd = column[first[2] + 1];
            const uint32_t end = column[last[2] + 1];
            while (begin < end) {
                const size_t room = kBatch - std::max(np, nw) - pending;
                if (room < 8 || runCount == kMaxRuns) {
                    classify();
                    if (std::max(np, nw) + 8 > kBatch)
                        flush();
                    continue;
                }
                const uint32_t stop = begin + static_cast<uint32_t>(std::min<size_t>(end - begin, room));
                runs[runCount++] = {begin, zFirstEnd, stop, need};
                pending += stop - begin;
                begin = stop;
            }
        }
    }
    classify();
    flush();
}

} // namespace Engine
