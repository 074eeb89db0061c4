#pragma once
// The foam layer the foam gun sprays.
namespace Cars::CarElements {

class IFoamable {
public:
    virtual ~IFoamable() = default;
    // Left out of the car's foam coverage.
    virtual bool ExcludeFromRatioContribution() const = 0;
    // Measurement on or off (and on or off the on-screen calculator); results forgotten.
    virtual void SetFoamCalculations(bool active) = 0;
    // Covered share, not clamped; -1 before the first measurement.
    virtual float GetFoamRatio() = 0;
    virtual void RemoveAllFoam() = 0;
};

} // namespace Cars::CarElements
