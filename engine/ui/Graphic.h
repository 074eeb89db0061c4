#pragma once
// Base of everything a canvas draws (images, raw images, labels): a colour, an optional
// material that replaces the default UI one, and whether the element catches pointer raycasts.
// The canvas asks for quads every frame in tree order; later siblings draw on top.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiQuad.h"

#include <memory>
#include <vector>

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public ILayoutElement {
public:
    const Color& color() const { return _color; }
    virtual void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { Color c = _color; c.a = alpha; SetColor(c); }

    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // nullptr draws with the default UI material.
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this element.
    Canvas* canvas() const;

    // Quads in local rect space; pixelsPerUnit is how many screen pixels one UI unit covers.
    virtual void PopulateMesh(std::vector<UiQuad>& out, float pixelsPerUnit) = 0;
    // True when the screen point falls on this element (its rect by default).
    virtual bool Raycast(Vector2 screenPoint) const;

    float preferredWidth() const override { return -1.0f; }
    float preferredHeight() const override { return -1.0f; }

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
};

} // namespace Engine
