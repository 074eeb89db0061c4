#pragma once
// Dirt masks of an interior surface.
namespace Cars::CarElements {

class ICarInteriorElementDirt {
public:
    virtual ~ICarInteriorElementDirt() = default;
    virtual void SetInteriorElementDirtCalculations(bool active) = 0;
    // Dirt still on the element, nominally [0, 1]; -1 while a measurement is missing.
    virtual float GetInteriorElementDirtRatio() = 0;
    virtual void RemoveInteriorElementDirt() = 0;
};

} // namespace Cars::CarElements
