/*
 * Turns a fill between 0 and 1 into one of a fixed run of sprite frames. The fill is stored even
 * before the parts arrive, and SetParts then applies it.
 */
#include "ui/gameplay/RingFillImage.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace UI {

void RingFillImage::SetParts(Engine::UiImage* image, int frameCount, FrameSource frames)
{
    _image = image;
    _frameCount = frameCount;
    _frames = std::move(frames);
    SetFillAmount(_fill);
}

void RingFillImage::SetFillAmount(float fill)
{
    _fill = std::isnan(fill) ? 0.0f : Engine::Mathf::Clamp01(fill);
    if (_frameCount <= 0 || !_frames) return;
    const int last = _frameCount - 1;
    // A sliver shows as soon as anything is filled, and the full frame only at 1.
    int frame = static_cast<int>(std::ceil(_fill * static_cast<float>(last)));
    // With 5 frames, 0.01 gives ceil(0.04) = 1, while 0.9 gives ceil(3.6) = 4 and is pulled back
    // to 3.
    if (_fill < 1.0f && frame == last && last > 0) frame = last - 1;
    // The sprite test matters at the start, when _frame is already 0 but nothing has been drawn.
    if (frame == _frame && _image && _image->sprite()) return;
    _frame = frame;
    if (_image) _image->SetSprite(_frames(frame));
}

void RingFillImage::SetColor(const Engine::Color& color)
{
    if (_image) _image->SetColor(color);
}

Engine::Color RingFillImage::color() const { return _image ? _image->color() : Engine::Color::white(); }

} // namespace UI
