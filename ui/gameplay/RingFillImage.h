#pragma once
// A ring that fills clockwise from the top. The canvas draws upright rectangles only, so the
// ring is a set of pre-drawn frames (empty to full) and the fill picks the nearest one.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <functional>
#include <memory>

namespace UI {

class RingFillImage : public Engine::Component {
public:
    // Frame 0 is empty, frame count - 1 full; frames are asked for when first shown.
    using FrameSource = std::function<std::shared_ptr<Engine::Sprite>(int frame)>;

    // -- set by the template
    void SetParts(Engine::UiImage* image, int frameCount, FrameSource frames);

    float fillAmount() const { return _fill; }
    // Clamped to 0..1.
    void SetFillAmount(float fill);
    void SetColor(const Engine::Color& color);
    Engine::Color color() const;
    // The frame shown (for tests).
    int FrameIndex() const { return _frame; }

private:
    Engine::Ref<Engine::UiImage> _image;
    int _frameCount = 0;
    FrameSource _frames;
    float _fill = 0.0f;
    int _frame = 0;
};

} // namespace UI
