#pragma once
// Projects a texture onto the surface: a box at the hit, turned by the hit's rotation, Scale
// wide (x), high (y) and deep (z, along the rotation's forward). Texels inside the box take the
// decal's texel: its colour blended by its alpha x opacity x pressure, or, in Replace mode, the
// painter's colour where the decal's alpha is.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/paint/PaintTargets.h"
#include "engine/paint/TexelBrush.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace Engine {

class DecalPainter : public Component {
public:
    Vector3 Scale = Vector3(0.2f, 0.2f, 0.2f);
    float Opacity = 1.0f;
    // AlphaBlend paints the decal's colours; Replace paints Color through the decal's alpha.
    BlendMode Mode = BlendMode::AlphaBlend;
    Color ReplaceColor = Color::white();

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }
    int group() const { return _filter.Group; }
    void SetGroup(int group) { _filter.Group = group; }
    void SetLayerMask(int mask) { _filter.LayerMask = mask; }
    void SetTargetTexture(PaintableTexture* texture) { _filter.TargetTexture = texture; }
    void SetTargetModel(PaintableMesh* model) { _filter.TargetModel = model; }

    // Returns the texels painted (none without a texture).
    int HandleHitPoint(bool preview, int priority, float pressure, int seed, const Vector3& position,
                       const Quaternion& rotation);

private:
    std::shared_ptr<Texture2D> _texture;
    PaintTargetFilter _filter;
};

} // namespace Engine
