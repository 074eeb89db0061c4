#pragma once
// Dirt on a window; a window acts together with its connected windows.
namespace Cars::CarElements {

class ICarWindowDirt {
public:
    virtual ~ICarWindowDirt() = default;
    virtual void SetWindowDirtCalculations(bool active) = 0;
    // Cleaned share averaged with the connected windows; 0 while no measurement.
    virtual float GetWindowDirtRatio() = 0;
    virtual void RemoveWindowDirt() = 0;
};

} // namespace Cars::CarElements
