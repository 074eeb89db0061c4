/*
 * Sets the fame bar's fill, at once or over a short tween.
 */
#include "ui/gameplay/FamePanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace UI {

namespace {
constexpr float FillSeconds = 0.3f;
} // namespace

void FamePanel::SetFill(float fill, bool animate)
{
    if (!_fillBar) return;
    // A tween still running would otherwise keep overwriting the new fill.
    Engine::Tweens::Kill(_fillBar.get());
    if (animate)
        Engine::UiTweens::FillAmount(_fillBar.get(), fill, FillSeconds);
    else
        _fillBar->SetFillAmount(fill);
}

} // namespace UI
