/*
 * Supplies the pressure washer's own parts to the camera tour stage it derives from: its settings,
 * camera rig, tool target and the work done on leaving. The tour itself runs in the base class,
 * which calls these overrides.
 */
#include "detailing/stages/PressureWasherState.h"

#include "car/Car.h"
#include "car/elements/CarLeafs.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraDetailingPressureWasher.h"
#include "core/signals/DetailingSignals.h"
#include "detailing/tools/ADetailingTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"

namespace Detailing::DetailingStates {

ACameraTourExteriorState::StageSettings PressureWasherState::Settings() const
{
    return {Tools::EToolController::ExteriorPressureWasher, Tools::EDetailingTool::PressureWasher, Tutorial::ETutorial::PressureWasher,
            0.85f, true, true};
}

Cameras::VirtualCameraDetailing* PressureWasherState::ActivateCameraRig(Cameras::CamerasManager& camerasManager)
{
    return camerasManager.ActivateCamera<Cameras::VirtualCameraDetailingPressureWasher>();
}

void PressureWasherState::OnToolActivated(Tools::ADetailingTool& tool) { tool.SetTargetCar(TargetCar.get()); }

// Also when detailing is left before the stage completed: the wipe always finds a clean, wet car.
void PressureWasherState::OnStageLeft(Cars::Car& car)
{
    // Foil and leaves are optional on a car, hence the checks. The water is added after foam and
    // dirt are gone.
    if (car.ProtectionFoil()) car.ProtectionFoil()->gameObject()->SetActive(false);
    car.RemoveAllFoam();
    car.RemoveDirtExterior();
    if (car.CarLeafs) car.CarLeafs->RemoveAll();
    car.AddExteriorWaterDroplets();
    // The cleanup above runs on every exit, but the signal needs a completed stage. It comes last,
    // so a listener called from here finds the car already washed.
    if (Completed && _signalBus) _signalBus->Fire(Signals::ExteriorWashedSignal{});
}

} // namespace Detailing::DetailingStates
