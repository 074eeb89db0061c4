/*
 * Builds the continue button and the automatic skip when a stage is entered, feeds both the
 * stage's Progress each frame, and drops them when it is left. Either one can set Completed.
 */
#include "detailing/stages/ADetailingState.h"

#include "detailing/stages/DetailingSkipController.h"
#include "engine/di/DiContainer.h"

namespace Detailing::DetailingStates {

void ADetailingState::Inject(Engine::DiContainer& container)
{
    _detailingSkipController = container.TryResolve<DetailingSkipController>();
}

void ADetailingState::OnEnterState(Core::FSM::IState* /*previous*/)
{
    // Rebuilt on each entry from the current settings, so those must be set before the stage is
    // entered.
    _detailingContinueButton.emplace(_detailingSkipController, _detailingContinueButtonBehaviourSettings,
                                     [this] { Completed = true; });
    _detailingAutoSkip.emplace(_detailingAutoSkipBehaviourSettings);
}

void ADetailingState::OnLeaveState(Core::FSM::IState* /*next*/)
{
    if (_detailingSkipController) _detailingSkipController->Hide();
    _detailingContinueButton.reset();
    _detailingAutoSkip.reset();
}

void ADetailingState::OnUpdate()
{
    // The auto-skip goes first; once it fires, the button gets no further update that frame.
    if (_detailingAutoSkip && _detailingAutoSkip->Update(Progress)) {
        Completed = true;
        return;
    }
    if (_detailingContinueButton) _detailingContinueButton->Update(Progress);
}

} // namespace Detailing::DetailingStates
