/*
 * Paints a decal onto the texels that lie inside a box around a hit. PaintTargets::ForEach finds
 * the textures within a sphere enclosing the box, and each target's surface map lists the texels
 * in that sphere. Each texel is then turned into the box's axes, tested against its half sizes and
 * blended with the decal texel it falls on.
 */
#include "engine/paint/DecalPainter.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/TexelSurfaceMap.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int DecalPainter::HandleHitPoint(bool preview, int /*priority*/, float pressure, int /*seed*/, const Vector3& position,
                                 const Quaternion& rotation)
{
    World* w = world();
    if (!w)
        return 0;
    if (!_texture || _texture->width() <= 0 || _texture->height() <= 0) {
        Log::Warning("Decal painter has no texture", name());
        return 0;
    }
    const Vector3 half(std::fabs(Scale.x) * 0.5f, std::fabs(Scale.y) * 0.5f, std::fabs(Scale.z) * 0.5f);
    // Width and height are divisors below and must not be zero; depth is only compared.
    if (half.x <= 0.0f || half.y <= 0.0f)
        return 0;
    // Half the box's diagonal, so the sphere reaches the corners: a Scale of 0.2 on each axis
    // gives halves of 0.1 and a reach of about 0.173.
    const float reach = half.magnitude();
    const Quaternion toDecal = Quaternion::Inverse(rotation);
    const bool replace = Mode == BlendMode::Replace;
    // Weights from opacity x pressure; each texel scales them by the decal's alpha.
    const TexelBrush brush(replace ? BlendMode::Replace : BlendMode::AlphaBlend, replace ? ReplaceColor : Color::white(),
                           Opacity * pressure, Vector4(1, 1, 1, 1));
    const Color32 replaceBytes(ReplaceColor);
    const int tw = _texture->width(), th = _texture->height();
    const auto& decal = _texture->GetPixels32();
    int total = 0;
    // A handler of the hit may destroy this painter, and its decal with it: the rest of the hit
    // is skipped.
    const Ref<DecalPainter> self(this);
    PaintTargets::ForEach(*w, _filter, position, reach, [&](PaintTarget& target) {
        if (!self)
            return;
        const std::span<Color32> pixels = target.texture->BeginPaint(preview);
        const std::vector<uint8_t>& mask = target.texture->maskBytes();
        int painted = 0;
        target.map->ForEachInSphere(target.localCenter, target.localRadius, [&](uint32_t texel, const Vector3& local) {
            const Vector3 d = toDecal * (target.localToWorld.MultiplyPoint3x4(local) - position);
            if (std::fabs(d.x) > half.x || std::fabs(d.y) > half.y || std::fabs(d.z) > half.z)
                return;
            // Maps -half..half to 0..tw. With a width of 64, the centre gives column 32 and the
            // far edge gives 64, which the clamp brings back to 63.
            const int u = std::clamp(static_cast<int>((d.x / half.x * 0.5f + 0.5f) * tw), 0, tw - 1);
            const int v = std::clamp(static_cast<int>((d.y / half.y * 0.5f + 0.5f) * th), 0, th - 1);
            const Color32 source = decal[static_cast<size_t>(v) * tw + u];
            // Adding the top bit makes full alpha a whole 256: 255 becomes 256, 128 becomes 129
            // and 127 stays 127.
            int scale = source.a + (source.a >> 7); // 0..256
            // An empty mask leaves the scale alone; otherwise a mask byte of 128 turns 256 into
            // 128, and 0 skips the texel.
            if (!mask.empty())
                scale = scale * mask[texel] / 255;
            if (scale <= 0)
                return;
            // The decal's alpha is already in scale, so the blended colour is passed as opaque.
            const Color32 colour = replace ? replaceBytes : Color32(source.r, source.g, source.b, 255);
            brush.ApplyScaled(pixels[texel], scale, reinterpret_cast<const uint8_t*>(&colour));
            ++painted;
        });
        if (painted > 0)
            target.texture->EndPaint(preview);
        total += painted;
    });
    return total;
}

} // namespace Engine
