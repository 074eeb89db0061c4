#include "ui/gameplay/SkipStagePanel.h"

namespace UI {

void SkipStagePanel::SetParts(Engine::Button* skipButton)
{
    _skipButton = skipButton;
    if (skipButton) _skipSubscription = skipButton->onClick().Add([this] { Press(); });
}

void SkipStagePanel::Press()
{
    // Cleared before it runs, so an action that presses again cannot run twice.
    std::function<void()> action = std::move(_pressedAction);
    _pressedAction = nullptr;
    if (action) action();
}

} // namespace UI
