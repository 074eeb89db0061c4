#pragma once
// A lamp: matte and wet levels. The car lists only lamps that are nobody's connected lamp.
#include "car/elements/ICarElementCameraTarget.h"

#include <vector>

namespace Cars::CarElements {

class ICarCleanableLight : public virtual ICarElementCameraTarget {
public:
    // Lamps cleaned together with this one; may hold empty entries.
    virtual const std::vector<ICarCleanableLight*>& ConnectedLights() const = 0;
    // Part of the contract only: a lamp keeps a level, not a mask.
    virtual void SetMattedCalculations(bool active) = 0;
    // Matte level still on the lamp (1 dirty, 0 clean).
    virtual float GetMattedRatio() = 0;
    virtual void ForceCleanLight() = 0;
    virtual void RemoveMatte(float amount) = 0;
    virtual void AddWetness(float amount) = 0;
    virtual float GetWetLevel() = 0;
};

} // namespace Cars::CarElements
