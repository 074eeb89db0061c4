#pragma once
// A panel that fades its whole content in and out through a canvas group. It stays active, and
// so counts as shown, until its fade-out ends.
#include "core/ui/APanel.h"
#include "engine/ui/CanvasGroup.h"

namespace UI {

class CanvasGroupFadeInOutPanel : public APanel {
public:
    void SetCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup = group; }
    void SetFadeDuration(float seconds) { _fadeDuration = seconds; }

    void Show() override;
    void Hide() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _fadeDuration = 0.3f;
};

} // namespace UI
