#pragma once
// A seat: removable, with dirt, foam and damage.
#include "car/elements/ESeatPlacementCleaningPosition.h"
#include "car/elements/ICarInteriorElement.h"
#include "car/elements/ICarInteriorElementAssemblable.h"
#include "car/elements/ICarInteriorElementDirt.h"
#include "car/elements/ICarInteriorElementFoam.h"
#include "core/cameras/InteriorElementCameraSettings.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace Cars::CarElements {

class CarSeatDamage;

class ICarInteriorElementSeat : public virtual ICarInteriorElement,
                                public virtual ICarInteriorElementAssemblable,
                                public virtual ICarInteriorElementDirt,
                                public virtual ICarInteriorElementFoam {
public:
    // Camera placement while the seat is cleaned.
    virtual const Cameras::InteriorElementCameraSettings& CameraSettings() const = 0;
    // Rotation given to the seat while the fixed camera looks at it.
    virtual Engine::Vector3 FixedCameraElementRotation() const = 0;
    virtual Engine::Vector3 ForwardAxis() const = 0;
    virtual ESeatPlacementCleaningPosition CleaningPositionPlacement() const = 0;
    virtual const std::vector<CarSeatDamage*>& DamagedSpots() const = 0;
    virtual void SetDamageMaskCalculations(bool active) = 0;
    // -1 while any mask lacks a measurement.
    virtual float GetDamageMaskRatio() = 0;
    virtual void SetDamageTextureCalculations(bool active) = 0;
    // -1 while any texture lacks a measurement.
    virtual float GetDamageTextureRatio() = 0;
    virtual void RemoveDamage() = 0;
};

} // namespace Cars::CarElements
