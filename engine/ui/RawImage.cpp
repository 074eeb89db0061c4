/*
 * Draws one quad over the whole rect and derives its natural size from the texture. That size
 * counts only the part the UV window shows: a 256 pixel wide texture with a window width of 0.5
 * prefers 128 units. Without a texture it is 0, not the negative "no opinion" of the base class.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

float RawImage::preferredWidth() const
{
    return _texture != nullptr ? static_cast<float>(_texture->width()) * _uvRect.width : 0.0f;
}

float RawImage::preferredHeight() const
{
    return _texture != nullptr ? static_cast<float>(_texture->height()) * _uvRect.height : 0.0f;
}

void RawImage::SetNativeSize()
{
    if (_texture == nullptr || rectTransform() == nullptr)
        return;
    rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
    rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}

void RawImage::PopulateMesh(std::vector<UiQuad>& out, float)
{
    if (RectTransform* rt = rectTransform())
        out.push_back({rt->rect(), _uvRect, color(), _texture});
}

} // namespace Engine
