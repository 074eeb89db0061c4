#pragma once
// The continue button every stage gets from its base: once the stage's progress passes the
// threshold it asks the skip controller to show the button, whose press runs the callback.
#include <functional>

namespace Detailing {
class DetailingSkipController;
}

namespace Detailing::DetailingStates {

struct DetailingContinueButtonBehaviourSettings {
    bool Enable = false;
    float ShowContinueButtonThreshold = 0.9f;
};

class DetailingContinueButton {
public:
    // Hides the skip controller: a button left from an earlier stage goes.
    DetailingContinueButton(DetailingSkipController* detailingSkipController,
                            DetailingContinueButtonBehaviourSettings behaviourSettings, std::function<void()> buttonCallback);

    // Once shown the button stays, also when progress falls back.
    void Update(float progress);
    void Shutdown();

private:
    DetailingSkipController* _detailingSkipController;
    DetailingContinueButtonBehaviourSettings _behaviourSettings;
    std::function<void()> _buttonCallback;
};

} // namespace Detailing::DetailingStates
