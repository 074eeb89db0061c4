#pragma once
// The small progress ring that follows the finger while a stage works on one spot; it eases
// toward the fill and the place the stage sets.
#include "core/ui/APanel.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace UI {

class RingFillImage;

class ActionProgressPanel : public APanel {
public:
    // -- set by the template
    void SetParts(Engine::RectTransform* root, RingFillImage* fill);

    void Awake() override;
    void Update() override;

    void SetProgress(float progress, bool lerp);
    // A screen point in pixels.
    void SetScreenPosition(Engine::Vector2 screenPos, bool lerp);

    // -- read by tests
    float Fill() const;
    Engine::Vector2 RingPosition() const;

private:
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<RingFillImage> _fill;
    float _targetFill = 0.0f;
    Engine::Vector2 _targetScreenPosition;
};

} // namespace UI
