/*
 * Supplies the foam-specific parts of the exterior camera tour: its settings, its camera rig and
 * what happens on leaving. Only a completed stage announces the foam to the rest of the game.
 */
#include "detailing/stages/FoamDetailingState.h"

#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraDetailingFoam.h"
#include "core/signals/DetailingSignals.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"

namespace Detailing::DetailingStates {

ACameraTourExteriorState::StageSettings FoamDetailingState::Settings() const
{
    return {Tools::EToolController::ExteriorFoamEmitter, Tools::EDetailingTool::FoamGun, Tutorial::ETutorial::FoamEmitter, 0.9f,
            true, true};
}

Cameras::VirtualCameraDetailing* FoamDetailingState::ActivateCameraRig(Cameras::CamerasManager& camerasManager)
{
    return camerasManager.ActivateCamera<Cameras::VirtualCameraDetailingFoam>();
}

// The foil stays up for the washer.
void FoamDetailingState::OnStageLeft(Cars::Car& /*car*/)
{
    // A stage left early keeps its progress as it is and sends no signal.
    if (!Completed) return;
    Progress = 1.0f;
    Engine::Log::Info("Foam applied!");
    if (_signalBus) _signalBus->Fire(Signals::FoamAppliedSignal{});
}

} // namespace Detailing::DetailingStates
