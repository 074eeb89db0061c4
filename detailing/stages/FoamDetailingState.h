#pragma once
// Job stage ExteriorFoam: cover the car with foam from the foam gun while the view tours it.
#include "detailing/stages/ACameraTourExteriorState.h"

namespace Detailing::DetailingStates {

class FoamDetailingState : public ACameraTourExteriorState {
protected:
    StageSettings Settings() const override;
    Cameras::VirtualCameraDetailing* ActivateCameraRig(Cameras::CamerasManager& camerasManager) override;
    const Cars::Car::CameraList& CarCameras(const Cars::Car& car) const override { return car.FoamCameras(); }
    void SetMeasurement(Cars::Car& car, bool active) override { car.SetCarFoamProgressCalculations(active); }
    float MeasureProgress(Cars::Car& car) override { return car.GetFoamCoverageRatio(); }
    void OnStageLeft(Cars::Car& car) override;
};

} // namespace Detailing::DetailingStates
