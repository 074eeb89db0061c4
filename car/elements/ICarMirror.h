#pragma once
// A side mirror: dirt and wet levels.
#include "car/elements/ICarElementCameraTarget.h"

namespace Cars::CarElements {

class ICarMirror : public virtual ICarElementCameraTarget {
public:
    virtual void ForceCleanMirror() = 0;
    // Dirt level still on the mirror (1 dirty, 0 clean).
    virtual float GetDirtLevel() = 0;
    virtual float GetWetLevel() = 0;
    virtual void AddWetness(float amount) = 0;
    virtual void RemoveDirt(float amount) = 0;
};

} // namespace Cars::CarElements
