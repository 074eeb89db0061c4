/*
 * Turns a rect, an optional sprite and the fill settings into at most one quad. PopulateMesh first
 * fits the rect to the sprite's aspect and then cuts it for a partial fill, so the fill is
 * measured on the fitted picture.
 */
#include "engine/ui/UiImage.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void UiImage::SetFillAmount(float amount)
{
    _fillAmount = Mathf::Clamp01(amount);
}

// Without a sprite there is no natural size, so both preferred sizes are 0.
float UiImage::preferredWidth() const
{
    return _sprite != nullptr ? _sprite->size().x : 0.0f;
}

float UiImage::preferredHeight() const
{
    return _sprite != nullptr ? _sprite->size().y : 0.0f;
}

void UiImage::SetNativeSize()
{
    if (_sprite == nullptr || rectTransform() == nullptr)
        return;
    rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, _sprite->size().x);
    rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _sprite->size().y);
}

void UiImage::PopulateMesh(std::vector<UiQuad>& out, float)
{
    RectTransform* rt = rectTransform();
    if (rt == nullptr)
        return;
    Rect position = rt->rect();
    Rect uv = _sprite != nullptr ? _sprite->uv() : Rect(0.0f, 0.0f, 1.0f, 1.0f);

    if (_preserveAspect && _sprite != nullptr && _sprite->size().x > 0.0f && _sprite->size().y > 0.0f) {
        const float aspect = _sprite->size().x / _sprite->size().y;
        // Taken before the rect shrinks, so the picture can be centred again afterwards. A 300 x
        // 100 rect with a 2:1 sprite becomes 200 x 100.
        const Vector2 center = position.center();
        if (position.width / position.height > aspect)
            position.width = position.height * aspect;
        else
            position.height = position.width / aspect;
        position.SetCenter(center);
    }
    if (_type == Type::Filled) {
        if (_fillAmount <= 0.0f)
            return;
        const bool horizontal = _fillMethod == FillMethod::Horizontal;
        const bool fromEnd = _fillOrigin == FillOrigin::End;
        const float f = _fillAmount;
        if (horizontal) {
            // Rect and UV are cut by the same share, so the sprite is cropped and not squeezed.
            // With width 200, fill 0.25 and origin End, w is 50 and x moves by 150.
            const float w = position.width * f;
            const float uw = uv.width * f;
            if (fromEnd) {
                position.x += position.width - w;
                uv.x += uv.width - uw;
            }
            position.width = w;
            uv.width = uw;
        } else {
            const float h = position.height * f;
            const float uh = uv.height * f;
            if (fromEnd) {
                position.y += position.height - h;
                uv.y += uv.height - uh;
            }
            position.height = h;
            uv.height = uh;
        }
    }
    out.push_back({position, uv, color(), _sprite != nullptr ? _sprite->Texture : nullptr});
}

} // namespace Engine
