#pragma once
// An element that plays a completion effect once it is clean.
#include <functional>

namespace Cars::CarElements {

class IHasCompletedAnimation {
public:
    virtual ~IHasCompletedAnimation() = default;
    // onFinished (may be empty) runs when the effect has stopped, or at once without an effect.
    virtual void PlayCompleted(std::function<void()> onFinished) = 0;
    // Stops the effect and the element's routines; a pending onFinished never runs.
    virtual void StopCompleted() = 0;
};

} // namespace Cars::CarElements
