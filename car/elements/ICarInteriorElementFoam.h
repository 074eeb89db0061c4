#pragma once
// Foam masks of an interior surface.
namespace Cars::CarElements {

class ICarInteriorElementFoam {
public:
    virtual ~ICarInteriorElementFoam() = default;
    virtual void SetInteriorElementFoamCalculations(bool active) = 0;
    // Covered share, nominally [0, 1].
    virtual float GetInteriorElementFoamRatio() = 0;
    virtual void RemoveInteriorElementFoam() = 0;
    virtual void CoverWithFoam() = 0;
};

} // namespace Cars::CarElements
