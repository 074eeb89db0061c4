/*
 * Fades the canvas group's alpha while keeping the object active for as long as anything is
 * visible.
 */
#include "core/ui/CanvasGroupFadeInOutPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace UI {

void CanvasGroupFadeInOutPanel::Show()
{
    APanel::Show();
    if (!_canvasGroup)
        return;
    // Ends a running fade-out, whose completion would otherwise deactivate the panel just shown.
    Engine::Tweens::Kill(_canvasGroup.get());
    Engine::UiTweens::Fade(_canvasGroup.get(), 1.0f, _fadeDuration);
}

void CanvasGroupFadeInOutPanel::Hide()
{
    if (!_canvasGroup) {
        APanel::Hide();
        return;
    }
    Engine::Tweens::Kill(_canvasGroup.get());
    Engine::UiTweens::Fade(_canvasGroup.get(), 0.0f, _fadeDuration).OnComplete([this] { APanel::Hide(); });
}

} // namespace UI
