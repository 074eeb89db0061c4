#pragma once
// Something the spray wets.
namespace Cars::CarElements {

class ISprayTarget {
public:
    virtual ~ISprayTarget() = default;
    virtual void AddWetness(float amount) = 0;
    virtual void RemoveWetness(float amount) = 0;
    virtual float GetWetLevel() = 0;
};

} // namespace Cars::CarElements
