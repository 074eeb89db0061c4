/*
 * Offers the continue button once a stage's progress has passed a threshold, and hides it on
 * construction and on Shutdown.
 */
#include "detailing/stages/DetailingContinueButton.h"

#include "detailing/stages/DetailingSkipController.h"

namespace Detailing::DetailingStates {

DetailingContinueButton::DetailingContinueButton(DetailingSkipController* detailingSkipController,
                                                 DetailingContinueButtonBehaviourSettings behaviourSettings,
                                                 std::function<void()> buttonCallback)
    : _detailingSkipController(detailingSkipController), _behaviourSettings(behaviourSettings),
      _buttonCallback(std::move(buttonCallback))
{
    if (_detailingSkipController) _detailingSkipController->Hide();
}

void DetailingContinueButton::Update(float progress)
{
    // The threshold itself is not enough: with 0.9 set, 0.9 shows nothing and 0.91 does.
    if (!_behaviourSettings.Enable || progress <= _behaviourSettings.ShowContinueButtonThreshold) return;
    if (!_detailingSkipController) return;
    // The callback is copied into the lambda, so pressing the button does not depend on this
    // object still existing.
    _detailingSkipController->Show([callback = _buttonCallback] {
        if (callback) callback();
    });
}

void DetailingContinueButton::Shutdown()
{
    if (_detailingSkipController) _detailingSkipController->Hide();
}

} // namespace Detailing::DetailingStates
