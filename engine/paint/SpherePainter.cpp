/*
 * Turns a hit at a world position into blended texels on the textures that the filter lets
 * through. HandleHitPoint takes a cached brush, visits the targets within the radius and picks the
 * cheapest walk over their texels: all of them, tile by tile, or one by one with a distance test.
 * Writes to a target sit between its BeginPaint and EndPaint.
 */
#include "engine/paint/SpherePainter.h"

#include "engine/core/World.h"
#include "engine/paint/PaintRegistry.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/TexelSurfaceMap.h"

namespace Engine {

const TexelBrush& SpherePainter::BrushFor(float strength)
{
    // Opacity 0.5 at pressure 0.5 arrives as strength 0.25; another pressure makes a new key and
    // so a new brush.
    const BrushKey key{_blendMode, _color, strength, _channels};
    if (!_brush || _brushKey != key) {
        _brush.emplace(_blendMode, _color, strength, _channels);
        _brushKey = key;
    }
    return *_brush;
}

PaintRegistry& SpherePainter::RegistryOf(World& world)
{
    if (_registryWorld != &world) {
        _registry = &PaintRegistry::Of(world);
        _registryWorld = &world;
    }
    return *_registry;
}

int SpherePainter::HandleHitPoint(bool preview, int /*priority*/, float pressure, int /*seed*/, const Vector3& position,
                                  const Quaternion& /*rotation*/)
{
    World* w = world();
    // Written as a negation so that a NaN radius is refused along with zero and negative ones.
    if (!w || !(_radius > 0.0f))
        return 0;
    const TexelBrush brush = BrushFor(_opacity * pressure); // a copy: a handler of the hit may paint again
    if (brush.IsNoOp())
        return 0;
    const float r2 = _radius * _radius;
    int total = 0;
    // A handler of the hit may destroy this painter: the rest of the hit is skipped.
    const Ref<SpherePainter> self(this);
    // The registry is looked up only when neither a target texture nor a target model is set.
    PaintTargets::ForEach(*w, _filter, position, _radius, [&](PaintTarget& target) {
        if (!self)
            return;
        const std::span<Color32> pixels = target.texture->BeginPaint(preview);
        const std::vector<uint8_t>& mask = target.texture->maskBytes();
        int painted = 0;
        auto paint = [&](uint32_t texel) {
            if (mask.empty())
                brush.Apply(pixels[texel]);
            else
                brush.Apply(pixels[texel], mask[texel]);
            ++painted;
        };
        // Under uniform scale a sphere stays a sphere in object space, so the map can test it
        // there; otherwise the world bounds are tested against the world sphere.
        const bool whole = target.uniformScale ? target.map->SphereContainsAll(target.localCenter, target.localRadius)
                                               : TexelSurfaceMap::SphereContainsBox(target.paintable->worldBounds(), position, _radius);
        if (whole) {
            target.map->ForEach(paint);
        } else if (target.uniformScale) {
            const int width = target.map->width();
            target.map->tiles().ForEachHitInSphere(target.localCenter, target.localRadius, [&](std::span<const TexelTileHit> hits) {
                painted += brush.ApplyTiles(pixels, width, hits, mask);
            });
        } else {
            // Non-uniform scale: the local sphere is a superset; keep the texels inside the world sphere.
            target.map->ForEachInSphere(target.localCenter, target.localRadius, [&](uint32_t texel, const Vector3& local) {
                // With the hit at the origin, radius 1 and x scaled by 2, a texel at local x 0.8
                // lies 1.6 away and is skipped.
                if ((target.localToWorld.MultiplyPoint3x4(local) - position).sqrMagnitude() <= r2)
                    paint(texel);
            });
        }
        // A target that got no paint raises no event.
        if (painted > 0)
            target.texture->EndPaint(preview);
        total += painted;
    }, _filter.TargetTexture || _filter.TargetModel ? nullptr : &RegistryOf(*w));
    return total;
}

} // namespace Engine
