#pragma once
// Job stage WipeWaterExterior: wipe the water droplets off the body with a cloth while the view
// tours the car. For its first 3 s the stage shows no progress: the droplets' measurement
// needs that long to settle after the wash.
#include "detailing/stages/ACameraTourExteriorState.h"

namespace Detailing::DetailingStates {

class WipeWaterExteriorState : public ACameraTourExteriorState {
public:
    static constexpr float ProgressDelaySeconds = 3.0f;

    void OnEnterState(Core::FSM::IState* previous) override;

protected:
    StageSettings Settings() const override;
    Cameras::VirtualCameraDetailing* ActivateCameraRig(Cameras::CamerasManager& camerasManager) override;
    const Cars::Car::CameraList& CarCameras(const Cars::Car& car) const override { return car.PressureWasherCameras(); }
    void SetMeasurement(Cars::Car& car, bool active) override { car.SetCarExteriorWaterDropletsCalculations(active); }
    float MeasureProgress(Cars::Car& car) override;
    void OnStageLeft(Cars::Car& car) override;

private:
    float _enterStateTime = 0.0f;
};

} // namespace Detailing::DetailingStates
