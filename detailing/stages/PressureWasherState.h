#pragma once
// Job stage PressureWasher: wash the foam and dirt off with the pressure washer while the view
// tours the car; leaving always leaves the body clean and wet for the wipe.
#include "detailing/stages/ACameraTourExteriorState.h"

namespace Detailing::DetailingStates {

class PressureWasherState : public ACameraTourExteriorState {
protected:
    StageSettings Settings() const override;
    Cameras::VirtualCameraDetailing* ActivateCameraRig(Cameras::CamerasManager& camerasManager) override;
    const Cars::Car::CameraList& CarCameras(const Cars::Car& car) const override { return car.PressureWasherCameras(); }
    void SetMeasurement(Cars::Car& car, bool active) override { car.SetCarExteriorDirtCalculations(active); }
    float MeasureProgress(Cars::Car& car) override { return car.GetDirtMaskRatio(); }
    // The leaf remover blows leaves off this car.
    void OnToolActivated(Tools::ADetailingTool& tool) override;
    void OnStageLeft(Cars::Car& car) override;
};

} // namespace Detailing::DetailingStates
