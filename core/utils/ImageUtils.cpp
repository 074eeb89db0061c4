/*
 * Sizes images by computing one scale factor from the image's natural size and a target, then
 * writing the scaled width and height, which keeps the aspect ratio. The functions that fit to a
 * parent get it from ParentRect and stop when that returns null. Natural sizes of zero or less are
 * rejected before anything is divided by them.
 */
#include "core/utils/ImageUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

namespace Utils {
namespace {

// The parent's rectangle, or null after logging why there is none.
Engine::RectTransform* ParentRect(const Engine::Component& image, const char* notRectMessage)
{
    Engine::GameObject* parent = image.gameObject()->parent();
    if (!parent) {
        Engine::Log::Error("Parent is null!");
        return nullptr;
    }
    // A parent may have a transform that is not a rectangle; the cast then gives null, which is
    // logged with the caller's own message and returned.
    auto* rect = dynamic_cast<Engine::RectTransform*>(parent->transform());
    if (!rect)
        Engine::Log::Error(notRectMessage);
    return rect;
}

void SetSize(Engine::UiImage& image, float scale)
{
    image.rectTransform()->SetSizeDelta(Engine::Vector2(image.preferredWidth() * scale, image.preferredHeight() * scale));
}

} // namespace

void ImageUtils::SetAlpha(Engine::UiImage& image, float alpha)
{
    image.SetAlpha(alpha);
}

void ImageUtils::FitToParent(Engine::RawImage& image)
{
    Engine::RectTransform* parent = ParentRect(image, "Couldn't find parent's RectTransform!");
    if (!parent)
        return;
    image.SetNativeSize();
    const auto& texture = image.texture();
    if (!texture)
        return;
    // Only the part of the texture selected by uvRect counts: a texture 512 wide with a uv width
    // of 0.5 gives w = 256.
    const float w = std::nearbyint(static_cast<float>(texture->width()) * image.uvRect().width);
    const float h = std::nearbyint(static_cast<float>(texture->height()) * image.uvRect().height);
    if (w <= 0.0f || h <= 0.0f)
        return;
    const Engine::Vector2 size = parent->size();
    // The smaller ratio is the one at which both sides fit: a 200x100 image in a 100x100 parent
    // gets min(0.5, 1) = 0.5 and becomes 100x50.
    const float scale = std::min(size.x / w, size.y / h);
    image.rectTransform()->SetSizeDelta(Engine::Vector2(w * scale, h * scale));
}

void ImageUtils::FitToParent(Engine::UiImage& image)
{
    Engine::RectTransform* parent = ParentRect(image, "Couldn't cast parent transform to rect transform");
    if (!parent || image.preferredWidth() <= 0.0f || image.preferredHeight() <= 0.0f)
        return;
    const Engine::Vector2 size = parent->size();
    const float parentAspect = size.x / size.y;
    const float imageAspect = image.preferredWidth() / image.preferredHeight();
    // The larger of the two ratios is chosen by comparing aspects: a 100x100 image in a 200x100
    // parent (aspect 2 against 1) is scaled by width to 200x200 and overflows vertically.
    SetSize(image, parentAspect > imageAspect ? size.x / image.preferredWidth() : size.y / image.preferredHeight());
}

void ImageUtils::FitToParentWithMaxScale(Engine::UiImage& image, float maxScale)
{
    Engine::RectTransform* parent = ParentRect(image, "Couldn't cast parent transform to rect transform");
    if (!parent || image.preferredWidth() <= 0.0f || image.preferredHeight() <= 0.0f)
        return;
    const Engine::Vector2 size = parent->size();
    // Width sets the scale when the parent is narrower than the image, height otherwise. A 100x50
    // image in a 200x200 parent gets 200 / 50 = 4, which a maxScale of 2 cuts to a size of
    // 200x100.
    float scale = size.x < image.preferredWidth() ? size.x / image.preferredWidth() : size.y / image.preferredHeight();
    SetSize(image, std::min(scale, maxScale));
}

void ImageUtils::FitToWidth(Engine::UiImage& image, float width)
{
    if (image.preferredWidth() > 0.0f)
        SetSize(image, width / image.preferredWidth());
}

void ImageUtils::FitToHeight(Engine::UiImage& image, float height)
{
    if (image.preferredHeight() > 0.0f)
        SetSize(image, height / image.preferredHeight());
}

} // namespace Utils
