/*
 * Holds one pending action and gives the skip panel a copy of it, so that it can run from the
 * panel or through Press. Show, Press and Hide share the visible flag: Press uses up the held
 * action but leaves the flag set, so a new Show takes effect only after Hide.
 */
#include "detailing/stages/DetailingSkipController.h"

#include "core/ui/UIManager.h"
#include "engine/di/DiContainer.h"
#include "tutorial/DetailingTutorialController.h"
#include "ui/gameplay/DetailingPanel.h"
#include "ui/gameplay/SkipStagePanel.h"

namespace Detailing {

void DetailingSkipController::Inject(Engine::DiContainer& container)
{
    _uiManager = container.TryResolve<UI::UIManager>();
    _detailingTutorialController = container.TryResolve<Tutorial::DetailingTutorialController>();
}

void DetailingSkipController::Show(std::function<void()> skipAction)
{
    if (_visible) return;
    _visible = true;
    _skipAction = skipAction;
    if (_uiManager) {
        if (auto* panel = _uiManager->Show<UI::SkipStagePanel>()) panel->SetPressedAction(std::move(skipAction));
        if (auto* detailingPanel = _uiManager->Get<UI::DetailingPanel>(true)) detailingPanel->SetChangeToolsButtonVisibility(false);
    }
    if (_detailingTutorialController) _detailingTutorialController->Exit();
}

void DetailingSkipController::Press()
{
    if (!_visible || !_skipAction) return;
    // Emptied before the call, so a second Press, even from inside the action, finds nothing to
    // run.
    std::function<void()> action = std::move(_skipAction);
    _skipAction = {};
    action();
}

void DetailingSkipController::Hide()
{
    _visible = false;
    _skipAction = {};
    if (!_uiManager) return;
    if (auto* panel = _uiManager->Get<UI::SkipStagePanel>(false)) panel->SetPressedAction({});
    _uiManager->Hide<UI::SkipStagePanel>();
}

} // namespace Detailing
