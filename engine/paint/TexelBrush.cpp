#include "engine/paint/TexelBrush.h"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#define DETAILER_PAINT_X86 1
#endif

namespace Engine {

namespace {

int CountBits16(uint32_t v)
{
    v = v - ((v >> 1) & 0x5555u);
    v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
    v = (v + (v >> 4)) & 0x0F0Fu;
    return static_cast<int>((v + (v >> 8)) & 0x1Fu);
}

uint32_t TexelOf(const TexelTileHit& hit, int bit, int width)
{
    return hit.texel + static_cast<uint32_t>((bit >> 2) * width + (bit & 3));
}

#if defined(DETAILER_PAINT_X86)
// Byte masks selecting the texels of a 4-bit row mask.
constexpr std::array<std::array<uint8_t, 16>, 16> RowMasks()
{
    std::array<std::array<uint8_t, 16>, 16> masks{};
    for (int m = 0; m < 16; ++m)
        for (int b = 0; b < 16; ++b)
            masks[m][b] = (m >> (b / 4)) & 1 ? 0xFF : 0x00;
    return masks;
}
alignas(16) constexpr std::array<std::array<uint8_t, 16>, 16> kRowMasks = RowMasks();
#endif

} // namespace

TexelBrush::TexelBrush(BlendMode mode, const Color& color, float strength, const Vector4& channelWeights) : _mode(mode)
{
    const Color32 bytes(color);
    _source[0] = bytes.r;
    _source[1] = bytes.g;
    _source[2] = bytes.b;
    _source[3] = bytes.a;
    float s = std::clamp(strength, 0.0f, 1.0f);
    if (mode == BlendMode::AlphaBlend)
        s *= std::clamp(color.a, 0.0f, 1.0f);
    const float weights[4] = {channelWeights.x, channelWeights.y, channelWeights.z, channelWeights.w};
    for (int c = 0; c < 4; ++c)
        _weight[c] = static_cast<int>(std::clamp(s * weights[c], 0.0f, 1.0f) * 256.0f + 0.5f);
    if (mode == BlendMode::AlphaBlend) {
        // Painting over moves alpha towards opaque, like the "over" operator.
        _source[3] = 255;
    }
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
        _sourceRB = ((_source[0] * w + 128u) | ((_source[2] * w + 128u) << 16));
        _sourceGA = ((_source[1] * w + 128u) | ((_source[3] * w + 128u) << 16));
    }
}

void TexelBrush::ApplyScaled(Color32& texel, int scale256, const uint8_t* source) const
{
    if (scale256 <= 0)
        return;
    TexelBrush scaled = *this;
    for (int c = 0; c < 4; ++c) {
        scaled._source[c] = source[c];
        scaled._weight[c] = (_weight[c] * scale256 + 128) >> 8;
    }
    scaled._packed = false;
    scaled.Apply(texel);
}


int TexelBrush::ApplyTiles(std::span<Color32> pixels, int width, std::span<const TexelTileHit> hits, std::span<const uint8_t> localMask,
                           SimdPath path) const
{
#if defined(DETAILER_PAINT_X86)
    if (localMask.empty() && path != SimdPath::Scalar) {
        switch (_mode) {
        case BlendMode::AlphaBlend:
        case BlendMode::Replace:
            return ApplyTilesSse2<BlendMode::Replace>(pixels.data(), width, hits);
        case BlendMode::Additive:
            return ApplyTilesSse2<BlendMode::Additive>(pixels.data(), width, hits);
        case BlendMode::Subtractive:
            return ApplyTilesSse2<BlendMode::Subtractive>(pixels.data(), width, hits);
        }
    }
#else
    (void)path;
#endif
    int painted = 0;
    for (const TexelTileHit& hit : hits) {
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

#if defined(DETAILER_PAINT_X86)
// Four texels (a tile row) at a time in 16-bit lanes, with the same integer formulas as Apply;
// Replace stands for both lerp modes (their weights already differ where they must).
template <BlendMode Mode>
int TexelBrush::ApplyTilesSse2(Color32* pixels, int width, std::span<const TexelTileHit> hits) const
{
    const __m128i zero = _mm_setzero_si128();
    __m128i keep = zero, add = zero, offset = zero;
    if constexpr (Mode == BlendMode::Replace) {
        int k[4], a[4];
        for (int c = 0; c < 4; ++c) {
            k[c] = 256 - _weight[c];
            a[c] = _source[c] * _weight[c] + 128;
        }
        keep = _mm_setr_epi16(static_cast<short>(k[0]), static_cast<short>(k[1]), static_cast<short>(k[2]), static_cast<short>(k[3]),
                              static_cast<short>(k[0]), static_cast<short>(k[1]), static_cast<short>(k[2]), static_cast<short>(k[3]));
        // a <= 255 x 256 + 128 fits 16 unsigned bits; the lanes wrap as unsigned.
        add = _mm_setr_epi16(static_cast<short>(a[0]), static_cast<short>(a[1]), static_cast<short>(a[2]), static_cast<short>(a[3]),
                             static_cast<short>(a[0]), static_cast<short>(a[1]), static_cast<short>(a[2]), static_cast<short>(a[3]));
    } else {
        alignas(16) uint8_t bytes[16];
        for (int b = 0; b < 16; ++b)
            bytes[b] = static_cast<uint8_t>((_source[b & 3] * _weight[b & 3] + 128) >> 8);
        offset = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
    }
    auto blend = [&](__m128i d) {
        if constexpr (Mode == BlendMode::Replace) {
            const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), add), 8);
            const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), add), 8);
            return _mm_packus_epi16(lo, hi);
        } else if constexpr (Mode == BlendMode::Additive) {
            return _mm_adds_epu8(d, offset);
        } else {
            return _mm_subs_epu8(d, offset);
        }
    };
    int painted = 0;
    for (const TexelTileHit& hit : hits) {
        if (!hit.full) {
            // A tile cut by the texture's edge: rows are shorter than four texels.
            for (uint32_t bits = hit.mask; bits != 0; bits &= bits - 1)
                Apply(pixels[TexelOf(hit, __builtin_ctz(bits), width)]);
            painted += CountBits16(hit.mask);
            continue;
        }
        Color32* row = pixels + hit.texel;
        for (int r = 0; r < 4; ++r, row += width) {
            const __m128i select = _mm_load_si128(reinterpret_cast<const __m128i*>(kRowMasks[(hit.mask >> (4 * r)) & 0xF].data()));
            __m128i* at = reinterpret_cast<__m128i*>(row);
            const __m128i d = _mm_loadu_si128(at);
            _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(select, blend(d)), _mm_andnot_si128(select, d)));
        }
        painted += CountBits16(hit.mask);
    }
    return painted;
}
#endif

} // namespace Engine
