#pragma once
// A wheel rim: mud in its holes (a mask), dirt and wet levels.
#include "car/elements/ICarElementCameraTarget.h"
#include "car/elements/IHasCompletedAnimation.h"
#include "car/elements/ISprayTarget.h"

#include <vector>

namespace Detailing::Tools {
class FenderCleaningMiniGame;
}

namespace Cars::CarElements {

class ICarWheelRim : public virtual ICarElementCameraTarget,
                     public virtual IHasCompletedAnimation,
                     public virtual ISprayTarget {
public:
    // The cleaning spots of the rim-holes mini-game.
    virtual const std::vector<Engine::Transform*>& RimHoles() const = 0;
    virtual Detailing::Tools::FenderCleaningMiniGame* FenderCleaningMiniGame() const = 0;
    virtual void ForceClean() = 0;
    virtual float GetDirtLevel() = 0;
    // The wet level never stays above the new dirt level.
    virtual void RemoveDirt(float amount) = 0;
    virtual void SetMudCalculations(bool active) = 0;
    // Brushed share of the mud mask; 0 while no measurement.
    virtual float GetMudRatio() = 0;
    virtual void RemoveMud() = 0;
};

} // namespace Cars::CarElements
