/*
 * Adapts the camera tour stage to wiping water: it supplies the settings and camera rig, and turns
 * the car's droplet ratio into progress.
 */
#include "detailing/stages/WipeWaterExteriorState.h"

#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraDetailingPressureWasher.h"
#include "core/signals/DetailingSignals.h"
#include "engine/core/Time.h"
#include "engine/signals/SignalBus.h"

namespace Detailing::DetailingStates {

ACameraTourExteriorState::StageSettings WipeWaterExteriorState::Settings() const
{
    return {Tools::EToolController::ExteriorWaterCloth, Tools::EDetailingTool::Cloth, Tutorial::ETutorial::WipeWater, 0.9f, false,
            false};
}

Cameras::VirtualCameraDetailing* WipeWaterExteriorState::ActivateCameraRig(Cameras::CamerasManager& camerasManager)
{
    return camerasManager.ActivateCamera<Cameras::VirtualCameraDetailingPressureWasher>();
}

void WipeWaterExteriorState::OnEnterState(Core::FSM::IState* previous)
{
    ACameraTourExteriorState::OnEnterState(previous);
    // Taken anew on every entry, so MeasureProgress applies its delay to each visit.
    _enterStateTime = Engine::Time::time();
}

// Progress is the dry share: a wet ratio of 0.25 gives 0.75. A negative ratio means there is no
// reading.
float WipeWaterExteriorState::MeasureProgress(Cars::Car& car)
{
    if (Engine::Time::time() - _enterStateTime < ProgressDelaySeconds) return 0.0f;
    const float wet = car.GetWaterDropletsRatio();
    // No measurement yet: keep what was shown.
    return wet < 0.0f ? Progress : 1.0f - wet;
}

// The remaining droplets go even when the stage is left unfinished; the signal is fired only after
// completion.
void WipeWaterExteriorState::OnStageLeft(Cars::Car& car)
{
    car.RemoveExteriorWaterDroplets();
    if (Completed && _signalBus) _signalBus->Fire(Signals::ExteriorWipedSignal{});
}

} // namespace Detailing::DetailingStates
