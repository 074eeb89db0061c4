#pragma once
// A whole texture (a render target, a rendered preview) over its rect, through a UV window.
#include "engine/ui/Graphic.h"

namespace Engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    const Rect& uvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect) { _uvRect = rect; }

    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;
    void PopulateMesh(std::vector<UiQuad>& out, float pixelsPerUnit) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
