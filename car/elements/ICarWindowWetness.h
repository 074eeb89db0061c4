#pragma once
// Wetness of a window (and its connected windows).
namespace Cars::CarElements {

class ICarWindowWetness {
public:
    virtual ~ICarWindowWetness() = default;
    // Measurement (and the wet highlight) on or off.
    virtual void SetWindowWetnessCalculations(bool active) = 0;
    // Wet share (1 all wet) averaged with the connected windows; 0 while no measurement.
    virtual float GetWetnessRatio() = 0;
};

} // namespace Cars::CarElements
