#pragma once
// The body's dirt masks, washed off by the pressure washer.
#include "car/elements/CarExteriorRatioInfo.h"

namespace Cars::CarElements {

class ICarExteriorDirt {
public:
    virtual ~ICarExteriorDirt() = default;
    // Measurement on or off; the last results are forgotten either way.
    virtual void SetExteriorDirtCalculations(bool active) = 0;
    // Cleaned share; Ratio -1 while no mask has a measurement; {0, 0, 0} without masks.
    virtual CarExteriorRatioInfo GetDirtRatio() = 0;
    virtual void RemoveDirtExterior() = 0;
};

} // namespace Cars::CarElements
