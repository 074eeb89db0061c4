#pragma once
// A hard-dirt patch that fades as it is polished away.
#include "car/elements/ICarElementCameraTarget.h"
#include "car/elements/IHasCompletedAnimation.h"

namespace Cars::CarElements {

class IHardDirt : public virtual ICarElementCameraTarget, public virtual IHasCompletedAnimation {
public:
    virtual void ForceClean() = 0;
    virtual void Remove(float amount) = 0;
    // How much of the patch is left (1 whole, 0 gone).
    virtual float GetVisibility() = 0;
};

} // namespace Cars::CarElements
