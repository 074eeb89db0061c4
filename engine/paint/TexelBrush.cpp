#include "engine/paint/TexelBrush.h"

#include <algorithm>
#include <cmath>

namespace Engine {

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

} // namespace Engine
