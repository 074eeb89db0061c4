/*
 * Blends one colour into texels with integer arithmetic, singly or by tiles of 4 x 4. The
 * constructor turns strength, alpha and channel weights into weights of 0 to 256 and prepares the
 * same numbers in packed and vector form, so the blend loops do no float work. ApplyTiles sends
 * unmasked hits to the SSE2 or AVX2 loop and the rest through a plain loop. The paths must agree
 * texel for texel, so a change to the rounding belongs in all of them.
 */
#include "engine/paint/TexelBrush.h"

#include "engine/paint/SimdPath.h"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(DETAILER_PAINT_X86)
#include <immintrin.h>
#endif

namespace Engine {

namespace {

#if defined(DETAILER_PAINT_X86)
// Sums neighbouring bits in pairs, then fours, then bytes: 0xFFFF becomes 0xAAAA, 0x4444, 0x0808
// and at last 16. Good for 16 bits at most; the final mask keeps five bits because 16 needs them.
int CountBits16(uint32_t v)
{
    v = v - ((v >> 1) & 0x5555u);
    v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
    v = (v + (v >> 4)) & 0x0F0Fu;
    return static_cast<int>((v + (v >> 8)) & 0x1Fu);
}
#endif

// Mask bits run row by row, four to a row: bit 6 is row 1, column 2, so at width 256 it is the
// tile's first texel plus 258.
uint32_t TexelOf(const TexelTileHit& hit, int bit, int width)
{
    return hit.texel + static_cast<uint32_t>((bit >> 2) * width + (bit & 3));
}


} // namespace

TexelBrush::TexelBrush(BlendMode mode, const Color& color, float strength, const Vector4& channelWeights) : _mode(mode)
{
    const Color32 bytes(color);
    _source[0] = bytes.r;
    _source[1] = bytes.g;
    _source[2] = bytes.b;
    _source[3] = bytes.a;
    float s = std::clamp(strength, 0.0f, 1.0f);
    // The colour's alpha counts as strength here: alpha 0.5 at strength 0.5 blends by a quarter.
    if (mode == BlendMode::AlphaBlend)
        s *= std::clamp(color.a, 0.0f, 1.0f);
    const float weights[4] = {channelWeights.x, channelWeights.y, channelWeights.z, channelWeights.w};
    // Full weight is 256, not 255, so that dividing by 256 is a plain shift and full strength
    // gives the source byte exactly.
    for (int c = 0; c < 4; ++c)
        _weight[c] = static_cast<int>(std::clamp(s * weights[c], 0.0f, 1.0f) * 256.0f + 0.5f);
    if (mode == BlendMode::AlphaBlend) {
        // Painting over moves alpha towards opaque, like the "over" operator.
        _source[3] = 255;
    }
    // The packed form blends channels together, so it needs one weight shared by all channels that
    // are painted. Channels of weight 0 don't break this; they go into the keep mask instead.
    // Weights 128, 128, 128, 0 stay packed with a keep mask of 0xFF000000, while 128, 64, 128, 0
    // do not.
    if (mode == BlendMode::AlphaBlend || mode == BlendMode::Replace) {
        int shared = 0;
        _packed = true;
        for (int c = 0; c < 4; ++c) {
            if (_weight[c] == 0) {
                _keepMask |= 0xFFu << (8 * c);
                continue;
            }
            if (shared != 0 && _weight[c] != shared)
                _packed = false;
            shared = _weight[c];
        }
        const uint32_t w = static_cast<uint32_t>(shared);
        _inverse = 256u - w;
        // Two channels share one word, 16 bits apart. The largest term, 255 x 256 + 128 = 65408,
        // stays below 65536, so the lower channel never carries into the upper one.
        _sourceRB = ((_source[0] * w + 128u) | ((_source[2] * w + 128u) << 16));
        _sourceGA = ((_source[1] * w + 128u) | ((_source[3] * w + 128u) << 16));
    }
    for (int c = 0; c < 4; ++c) {
        // keep + add <= 256 x 255 + 128: the sums fit 16 unsigned bits.
        const int scaled = _source[c] * _weight[c] + 128;
        const auto keep = static_cast<int16_t>(256 - _weight[c]);
        // Sums above 32767 turn negative as int16_t, but the bits are the same; the vector loops
        // add them modulo 65536 and shift them as unsigned.
        const auto add = static_cast<int16_t>(static_cast<uint16_t>(scaled));
        // The amount that the additive and subtractive loops use: source 200 at weight 128 gives
        // 25728 >> 8 = 100.
        const auto offset = static_cast<uint8_t>(scaled >> 8);
        // The four channels are repeated to fill a 16-byte register: two texels of 16-bit lanes
        // for keep and add, four texels of bytes for the offset.
        _lanes.keep[c] = _lanes.keep[c + 4] = keep;
        _lanes.add[c] = _lanes.add[c + 4] = add;
        _lanes.offset[c] = _lanes.offset[c + 4] = _lanes.offset[c + 8] = _lanes.offset[c + 12] = offset;
    }
}

// Paints with this brush's weights scaled by scale256 / 256 and another source of four bytes.
// Weight 128 at scale 64 becomes 32; scale 256 leaves a weight as it is.
void TexelBrush::ApplyScaled(Color32& texel, int scale256, const uint8_t* source) const
{
    if (scale256 <= 0)
        return;
    TexelBrush scaled = *this;
    for (int c = 0; c < 4; ++c) {
        scaled._source[c] = source[c];
        scaled._weight[c] = (_weight[c] * scale256 + 128) >> 8;
    }
    // The packed words still hold the old source and weights, so the copy must not use them.
    scaled._packed = false;
    scaled.Apply(texel);
}


#if defined(DETAILER_PAINT_X86)
namespace {

using LaneBlend = TexelBrushLanes;

// Four texels (a tile row) at a time, with the same integer formulas as TexelBrush::Apply.
template <BlendMode Mode>
int ApplyTilesSse2(const TexelBrush& brush, const LaneBlend& lanes, Color32* pixels, int width, std::span<const TexelTileHit> hits)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.keep));
    const __m128i add = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.add));
    const __m128i offset = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.offset));
    const __m128i bits = _mm_setr_epi32(1, 2, 4, 8);
    int painted = 0;
    for (const TexelTileHit& hit : hits) {
        painted += CountBits16(hit.mask);
        if (!hit.full) {
            // A tile cut by the texture's edge: rows are shorter than four texels.
            for (uint32_t b = hit.mask; b != 0; b &= b - 1)
                brush.Apply(pixels[TexelOf(hit, __builtin_ctz(b), width)]);
            continue;
        }
        Color32* row = pixels + hit.texel;
        for (int r = 0; r < 4; ++r, row += width) {
            // Brings this row's four mask bits to the bottom; comparing with 1, 2, 4, 8 ignores
            // the higher ones. Mask 0x0050 gives 5 for row 1, which selects its texels 0 and 2.
            const __m128i rowBits = _mm_set1_epi32(static_cast<int>(hit.mask >> (4 * r)));
            const __m128i select = _mm_cmpeq_epi32(_mm_and_si128(rowBits, bits), bits);
            __m128i* at = reinterpret_cast<__m128i*>(row);
            const __m128i d = _mm_loadu_si128(at);
            __m128i out;
            if constexpr (Mode == BlendMode::Replace) {
                // Bytes are widened to 16 bits for the product. Texel 100, source 200 and weight
                // 128 give 100 x 128 + 25728 = 38528, and >> 8 makes 150; an arithmetic shift
                // would read that sum as negative.
                const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), add), 8);
                const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), add), 8);
                out = _mm_packus_epi16(lo, hi);
            } else if constexpr (Mode == BlendMode::Additive) {
                out = _mm_adds_epu8(d, offset);
            } else {
                out = _mm_subs_epu8(d, offset);
            }
            // Whole rows are written back, with unselected texels unchanged, so a full tile must
            // lie wholly inside the pixels.
            _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(select, out), _mm_andnot_si128(select, d)));
        }
    }
    return painted;
}

// Two tile rows at a time.
template <BlendMode Mode>
__attribute__((target("avx2,popcnt"))) int ApplyTilesAvx2(const TexelBrush& brush, const LaneBlend& lanes, Color32* pixels, int width,
                                                          std::span<const TexelTileHit> hits)
{
    const __m256i zero = _mm256_setzero_si256();
    // Both halves get the same constants because AVX2 unpacks and packs within 128-bit halves;
    // this also keeps the two rows apart and in order.
    const __m256i keep = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.keep)));
    const __m256i add = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.add)));
    const __m256i offset = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.offset)));
    // Bits 0 to 7 cover rows 0 and 1 of the tile; shifted by 8 they cover rows 2 and 3.
    const __m256i top = _mm256_setr_epi32(1 << 0, 1 << 1, 1 << 2, 1 << 3, 1 << 4, 1 << 5, 1 << 6, 1 << 7);
    const __m256i bottom = _mm256_slli_epi32(top, 8);
    int painted = 0;
    for (const TexelTileHit& hit : hits) {
        painted += _mm_popcnt_u32(hit.mask);
        if (!hit.full) {
            for (uint32_t b = hit.mask; b != 0; b &= b - 1)
                brush.Apply(pixels[TexelOf(hit, __builtin_ctz(b), width)]);
            continue;
        }
        const __m256i mask = _mm256_set1_epi32(hit.mask);
        Color32* row = pixels + hit.texel;
        for (int pair = 0; pair < 2; ++pair, row += 2 * width) {
            const __m256i bits = pair == 0 ? top : bottom;
            const __m256i select = _mm256_cmpeq_epi32(_mm256_and_si256(mask, bits), bits);
            __m128i* first = reinterpret_cast<__m128i*>(row);
            __m128i* second = reinterpret_cast<__m128i*>(row + width);
            // Rows of a tile lie a texture width apart in memory, so the two are loaded and stored
            // separately.
            const __m256i d = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(first)), _mm_loadu_si128(second), 1);
            __m256i out;
            if constexpr (Mode == BlendMode::Replace) {
                const __m256i lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep), add), 8);
                const __m256i hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep), add), 8);
                out = _mm256_packus_epi16(lo, hi);
            } else if constexpr (Mode == BlendMode::Additive) {
                out = _mm256_adds_epu8(d, offset);
            } else {
                out = _mm256_subs_epu8(d, offset);
            }
            out = _mm256_blendv_epi8(d, out, select);
            _mm_storeu_si128(first, _mm256_castsi256_si128(out));
            _mm_storeu_si128(second, _mm256_extracti128_si256(out, 1));
        }
    }
    return painted;
}

template <BlendMode Mode>
int ApplyTilesVector(SimdPath path, const TexelBrush& brush, const LaneBlend& lanes, Color32* pixels, int width,
                     std::span<const TexelTileHit> hits)
{
    // A caller may name AVX2 on a processor without it; such a request falls back to SSE2.
    if (path == SimdPath::Avx2 && SimdPathSupported(SimdPath::Avx2))
        return ApplyTilesAvx2<Mode>(brush, lanes, pixels, width, hits);
    return ApplyTilesSse2<Mode>(brush, lanes, pixels, width, hits);
}

} // namespace
#endif

int TexelBrush::ApplyTiles(std::span<Color32> pixels, int width, std::span<const TexelTileHit> hits, std::span<const uint8_t> localMask,
                           SimdPath path) const
{
#if defined(DETAILER_PAINT_X86)
    // A local mask changes the strength from texel to texel, which the shared lane constants
    // cannot express, so masked hits take the plain loop.
    if (localMask.empty() && path != SimdPath::Scalar) {
        const TexelBrushLanes& lanes = _lanes;
        switch (_mode) {
        case BlendMode::AlphaBlend:
        case BlendMode::Replace:
            // Alpha blending runs as Replace: the constructor has already put the colour's alpha
            // into the weights.
            return ApplyTilesVector<BlendMode::Replace>(path, *this, lanes, pixels.data(), width, hits);
        case BlendMode::Additive:
            return ApplyTilesVector<BlendMode::Additive>(path, *this, lanes, pixels.data(), width, hits);
        case BlendMode::Subtractive:
            return ApplyTilesVector<BlendMode::Subtractive>(path, *this, lanes, pixels.data(), width, hits);
        }
    }
#else
    (void)path;
#endif
    int painted = 0;
    for (const TexelTileHit& hit : hits) {
        // Clearing the lowest set bit on each turn visits just the hit texels, in rising order.
        for (uint32_t bits = hit.mask; bits != 0; bits &= bits - 1) {
            const uint32_t t = TexelOf(hit, __builtin_ctz(bits), width);
            if (localMask.empty())
                Apply(pixels[t]);
            else
                Apply(pixels[t], localMask[t]);
            ++painted;
        }
    }
    return painted;
}

} // namespace Engine
