#include "ui/gameplay/RingFillImage.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace UI {

void RingFillImage::SetParts(Engine::UiImage* image, std::vector<std::shared_ptr<Engine::Sprite>> frames)
{
    _image = image;
    _frames = std::move(frames);
    SetFillAmount(_fill);
}

void RingFillImage::SetFillAmount(float fill)
{
    _fill = std::isnan(fill) ? 0.0f : Engine::Mathf::Clamp01(fill);
    if (_frames.empty()) return;
    const int last = static_cast<int>(_frames.size()) - 1;
    // A sliver shows as soon as anything is filled, and the full frame only at 1.
    int frame = static_cast<int>(std::ceil(_fill * static_cast<float>(last)));
    if (_fill < 1.0f && frame == last && last > 0) frame = last - 1;
    _frame = frame;
    if (_image) _image->SetSprite(_frames[static_cast<size_t>(frame)]);
}

void RingFillImage::SetColor(const Engine::Color& color)
{
    if (_image) _image->SetColor(color);
}

Engine::Color RingFillImage::color() const { return _image ? _image->color() : Engine::Color::white(); }

} // namespace UI
