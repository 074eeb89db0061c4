#pragma once
// How much of what the player sees is done: registered providers are drawn from the main
// camera about once a second and the done share of their visible pixels is announced.
#include "engine/events/Event.h"

namespace Cars::CarElements {
class IScreenMaskCalculatorProvider;
}

namespace Cars::Coverage {

class IMasksRatioOnScreenCalculator {
public:
    virtual ~IMasksRatioOnScreenCalculator() = default;
    // Raised with every new result; listeners add their handler when their stage starts and
    // remove it when it leaves.
    virtual Engine::Event<float>& OnCalculated() = 0;
    // Asks the provider for what to draw now and adds an entry.
    virtual void Register(CarElements::IScreenMaskCalculatorProvider* provider) = 0;
    // Removes every entry of the provider.
    virtual void UnRegister(CarElements::IScreenMaskCalculatorProvider* provider) = 0;
};

} // namespace Cars::Coverage
