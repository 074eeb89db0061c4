#pragma once
// Slides a rect between its shown place and a hidden offset from it.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace UI {

class UIHideableElementMove : public Engine::Component {
public:
    void SetRect(Engine::RectTransform* rect);
    void SetHiddenOffset(Engine::Vector2 offset) { _hiddenOffset = offset; }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetEase(Engine::Ease ease) { _ease = ease; }

    void SetVisibility(bool visible, bool animate);
    void CaptureInitialAnchoredPosition();
    // Running slides jump to their end.
    void OnDisable() override;

    Engine::Vector2 ShownPosition() const { return _shownPosition; }

private:
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Vector2 _shownPosition;
    Engine::Vector2 _hiddenOffset{500.0f, 0.0f};
    float _duration = 0.3f;
    Engine::Ease _ease = Engine::Ease::InOutQuad;
};

} // namespace UI
