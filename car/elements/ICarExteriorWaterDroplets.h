#pragma once
// Water left on the body after washing.
#include "car/elements/CarExteriorRatioInfo.h"

namespace Cars::CarElements {

class ICarExteriorWaterDroplets {
public:
    virtual ~ICarExteriorWaterDroplets() = default;
    virtual void SetWaterDropletsCalculations(bool active) = 0;
    // Wet share; Ratio -1 while no mask has a measurement; {0, 0, 0} without masks.
    virtual CarExteriorRatioInfo GetWaterDropletsRatio() = 0;
    virtual void RemoveWaterDroplets() = 0;
    virtual void AddWaterDroplets() = 0;
    virtual void SetDropletsVisibility(bool visible) = 0;
};

} // namespace Cars::CarElements
