#pragma once
// One paint operation's per-texel blend, precomputed as integer weights so the inner loop of a
// hit is a few multiply-adds per channel.
#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/paint/SimdPath.h"
#include "engine/paint/TexelTileGrid.h"

#include <cstdint>
#include <cstring>
#include <span>

namespace Engine {

enum class BlendMode {
    AlphaBlend,  // towards the colour by opacity x the colour's alpha
    Replace,     // towards the colour by opacity, alpha included
    Additive,    // adds colour x opacity
    Subtractive, // subtracts colour x opacity
};

// A brush's blend in vector lanes for the tile path: two texels of 16-bit lanes (lerp modes:
// dst x keep + add, then >> 8) and four texels of bytes (offset modes: a saturating add or
// subtract).
struct TexelBrushLanes {
    int16_t keep[8];
    int16_t add[8];
    uint8_t offset[16];
};

class TexelBrush {
public:
    // strength is opacity x pressure (clamped to 0..1); channelWeights scale each channel's
    // strength (0 leaves the channel alone).
    TexelBrush(BlendMode mode, const Color& color, float strength, const Vector4& channelWeights);

    // True when no texel would change (nothing to paint).
    bool IsNoOp() const { return _weight[0] == 0 && _weight[1] == 0 && _weight[2] == 0 && _weight[3] == 0; }

    void Apply(Color32& texel) const
    {
        if (_packed)
            ApplyPacked(texel);
        else
            Apply(texel, _weight);
    }
    // mask 0..255 scales the strength (a local mask's texel).
    void Apply(Color32& texel, uint8_t mask) const
    {
        if (mask == 0)
            return;
        int weights[4];
        for (int c = 0; c < 4; ++c)
            weights[c] = (_weight[c] * mask + 127) / 255;
        Apply(texel, weights);
    }
    // Applies to the texels of tile hits on a texture width texels wide and returns their
    // count; with a local mask (a byte a texel) each texel's strength is scaled by its byte.
    // Every path gives exactly what Apply gives texel by texel.
    int ApplyTiles(std::span<Color32> pixels, int width, std::span<const TexelTileHit> hits,
                   std::span<const uint8_t> localMask = {}, SimdPath path = BestSimdPath()) const;
    // As Apply, but scales the strength by an extra factor 0..256 (a decal texel's alpha).
    void ApplyScaled(Color32& texel, int scale256, const uint8_t* source) const;

private:
    void Apply(Color32& texel, const int* weights) const
    {
        // Every member is read before the one store: byte writes may alias anything.
        const Color32 d = texel;
        const int w0 = weights[0], w1 = weights[1], w2 = weights[2], w3 = weights[3];
        if (_mode == BlendMode::AlphaBlend || _mode == BlendMode::Replace) {
            // (dst x (256 - w) + src x w + 128) >> 8: exactly src at w = 256, dst at w = 0.
            texel = Color32(Lerp(d.r, _source[0], w0), Lerp(d.g, _source[1], w1), Lerp(d.b, _source[2], w2),
                            Lerp(d.a, _source[3], w3));
            return;
        }
        const int sign = _mode == BlendMode::Additive ? 1 : -1;
        texel = Color32(Offset(d.r, _source[0], w0, sign), Offset(d.g, _source[1], w1, sign),
                        Offset(d.b, _source[2], w2, sign), Offset(d.a, _source[3], w3, sign));
    }
    // Lerp of all four channels by one weight in two multiplies (two 16-bit lanes each); the
    // sum dst x (256 - w) + src x w + 128 never exceeds 65408, so lanes cannot overflow.
    void ApplyPacked(Color32& texel) const
    {
        uint32_t v;
        std::memcpy(&v, static_cast<const void*>(&texel), 4);
        const uint32_t rb = (((v & 0x00FF00FFu) * _inverse + _sourceRB) >> 8) & 0x00FF00FFu;
        const uint32_t ga = (((v >> 8) & 0x00FF00FFu) * _inverse + _sourceGA) & 0xFF00FF00u;
        const uint32_t out = ((rb | ga) & ~_keepMask) | (v & _keepMask);
        std::memcpy(static_cast<void*>(&texel), &out, 4);
    }
    static uint8_t Lerp(int dst, int src, int w) { return static_cast<uint8_t>((dst * (256 - w) + src * w + 128) >> 8); }
    static uint8_t Offset(int dst, int src, int w, int sign)
    {
        const int v = dst + sign * ((src * w + 128) >> 8);
        return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
    static_assert(sizeof(Color32) == 4);

    BlendMode _mode;
    uint8_t _source[4];
    int _weight[4]; // 0..256 per channel
    // Packed path: lerp modes whose written channels share one weight.
    bool _packed = false;
    uint32_t _inverse = 0;   // 256 - w
    uint32_t _sourceRB = 0;  // (r, b) x w + 128 in 16-bit lanes
    uint32_t _sourceGA = 0;  // (g, a) x w + 128
    uint32_t _keepMask = 0;  // bytes of channels left alone
    TexelBrushLanes _lanes{};
};

} // namespace Engine
