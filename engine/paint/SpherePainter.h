#pragma once
// Paints a sphere: every texel whose surface point lies within the radius of the hit takes the
// painter's colour, blended by opacity x pressure and the channel weights. A radius that holds
// a whole mesh fills all of its mapped texels without a grid walk.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector4.h"
#include "engine/paint/PaintTargets.h"
#include "engine/paint/TexelBrush.h"

#include <optional>

namespace Engine {

class PaintRegistry;
class World;

class SpherePainter : public Component {
public:
    // -- settings, read at each hit
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    BlendMode blendMode() const { return _blendMode; }
    const Vector4& channelWeights() const { return _channels; }
    // Channel weights (R, G, B, A; 0 leaves a channel alone) go with the blend mode.
    void SetBlendMode(BlendMode mode, const Vector4& channelWeights = Vector4(1, 1, 1, 1))
    {
        _blendMode = mode;
        _channels = channelWeights;
    }
    int group() const { return _filter.Group; }
    void SetGroup(int group) { _filter.Group = group; }
    int layerMask() const { return _filter.LayerMask; }
    void SetLayerMask(int mask) { _filter.LayerMask = mask; }

    // -- aim: one texture, one paintable (its textures of the group), or (both empty) every
    // paintable within reach
    PaintableTexture* targetTexture() const { return _filter.TargetTexture.get(); }
    void SetTargetTexture(PaintableTexture* texture) { _filter.TargetTexture = texture; }
    PaintableMesh* targetModel() const { return _filter.TargetModel.get(); }
    void SetTargetModel(PaintableMesh* model) { _filter.TargetModel = model; }

    // One hit at a world position. priority and seed are accepted for callers that pass them;
    // this painter has no randomness and paints every hit at once. Returns the texels painted.
    int HandleHitPoint(bool preview, int priority, float pressure, int seed, const Vector3& position,
                       const Quaternion& rotation);

private:
    // The brush of the last hit, kept while the settings and pressure stay: a tool paints every
    // frame with the same ones, and making a brush costs a good share of a small hit.
    const TexelBrush& BrushFor(float strength);
    // The world's registry, looked up once per world (a world keeps its systems while it lives).
    PaintRegistry& RegistryOf(World& world);

    Color _color = Color::white();
    float _radius = 0.1f;
    float _opacity = 1.0f;
    BlendMode _blendMode = BlendMode::AlphaBlend;
    Vector4 _channels = Vector4(1, 1, 1, 1);
    PaintTargetFilter _filter;
    struct BrushKey {
        BlendMode mode;
        Color color;
        float strength;
        Vector4 channels;
        // Exact: the engine's colour and vector equality allow a small difference.
        bool operator==(const BrushKey& o) const
        {
            return mode == o.mode && color.r == o.color.r && color.g == o.color.g && color.b == o.color.b && color.a == o.color.a &&
                   strength == o.strength && channels.x == o.channels.x && channels.y == o.channels.y && channels.z == o.channels.z &&
                   channels.w == o.channels.w;
        }
    };
    std::optional<BrushKey> _brushKey;
    std::optional<TexelBrush> _brush;
    World* _registryWorld = nullptr;
    PaintRegistry* _registry = nullptr;
};

} // namespace Engine
