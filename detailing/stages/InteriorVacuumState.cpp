/*
 * Runs the vacuum stage as a walk through a list of dirt places, with _current as the index of the
 * active one. OnEnterState copies the car's list and SetupParticles aims camera, tool and panel at
 * one place. OnUpdate then measures how much of its dirt is gone and, near the end, offers a
 * button that calls PlaceCleaned. That method either sets up the next place or marks the stage
 * completed.
 */
#include "detailing/stages/InteriorVacuumState.h"

#include "car/Car.h"
#include "car/elements/CarInteriorDirtParticles.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraInteriorVacuum.h"
#include "core/signals/DetailingSignals.h"
#include "core/ui/UIManager.h"
#include "detailing/stages/DetailingSkipController.h"
#include "detailing/tools/InteriorParticlesVacuum.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/DetailingTutorialController.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

namespace Detailing::DetailingStates {

// Names count from zero while the panel counts from one, so the first place is reported as
// "Vacuum0" and shown as 1.
std::string InteriorVacuumState::PlaceName(int index) { return "Vacuum" + std::to_string(index); }

void InteriorVacuumState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    Cars::Car* car = TargetCar.get();
    if (car)
        car->OpenDoors();
    _interiorVacuumCamera = _camerasManager ? _camerasManager->ActivateCamera<Cameras::VirtualCameraInteriorVacuum>() : nullptr;
    _placesToClean = car ? car->InteriorDirtParticles : std::vector<Cars::CarElements::CarInteriorDirtParticles*>{};
    _current = 0;
    Completed = false;
    Progress = 0.0f;
    // This must come before SetupParticles and the tutorial call, which both read an element of
    // the list without a check of their own.
    if (_placesToClean.empty()) {
        // Nothing to vacuum: the stage is over before it starts.
        Engine::Log::Info("The car has no places of dirt; the stage is complete", name());
        FinishAtOnce();
        return;
    }
    ShowStageProgressPanel();
    SetStageProgressIcon(UI::EStageProgressToolIcon::VacuumCleaner);
    SetupParticles();
    if (_detailingTutorialController)
        _detailingTutorialController->SetTutorial(Tutorial::ETutorial::VacuumCleaner, _placesToClean.front()->transform());
    UI::ToolsSkinsPanel::SelectedTool = Tools::EDetailingTool::Vacuum;
}

void InteriorVacuumState::SetupParticles()
{
    Cars::CarElements::CarInteriorDirtParticles* place = _placesToClean[static_cast<std::size_t>(_current)];
    if (_interiorVacuumCamera)
        _interiorVacuumCamera->SetCamera(place->VirtualCamera());
    if (_toolsManager)
        if (auto* vacuum = dynamic_cast<Tools::InteriorParticlesVacuum*>(_toolsManager->Activate(Tools::EToolController::InteriorParticlesVacuum)))
            vacuum->SetTarget(place);
    place->SetHighlight(true);
    // Taken once per place as the divisor for OnUpdate, so the fill is relative to this place and
    // not to the whole car.
    _particlesAliveAtStart = place->ParticlesAlive();
    SetStageProgressCounter(_current + 1, static_cast<int>(_placesToClean.size()));
    SetStageProgressFill(0.0f, false);
    ReportStageStarted(PlaceName(_current));
}

void InteriorVacuumState::OnUpdate()
{
    ADetailingState::OnUpdate();
    // After the last place _current equals the list size, and there is nothing left to measure.
    if (_current >= static_cast<int>(_placesToClean.size()))
        return;
    const Cars::CarElements::CarInteriorDirtParticles* place = _placesToClean[static_cast<std::size_t>(_current)];
    // A place that started empty is already clean.
    const float x = _particlesAliveAtStart <= 0
                        ? 1.0f
                        : 1.0f - static_cast<float>(place->ParticlesAlive()) / static_cast<float>(_particlesAliveAtStart);
    SetStageProgressFill(x, true);
    // With 200 particles at the start, 20 left give 0.9 and no button, while 8 left give 0.96 and
    // bring it up.
    if (x >= PlaceDoneShare && _detailingSkipController)
        _detailingSkipController->Show([this] {
            PlaceCleaned();
            if (_detailingSkipController)
                _detailingSkipController->Hide();
        });
}

void InteriorVacuumState::PlaceCleaned()
{
    // A further press after the last place ends here instead of indexing past the list.
    if (_current >= static_cast<int>(_placesToClean.size()))
        return;
    // Reported before the index moves on, because the name is built from _current.
    ReportStageCompleted(PlaceName(_current));
    Cars::CarElements::CarInteriorDirtParticles* place = _placesToClean[static_cast<std::size_t>(_current)];
    place->Clean();
    place->SetHighlight(false);
    ++_current;
    if (_current < static_cast<int>(_placesToClean.size())) {
        SetupParticles();
        return;
    }
    // Completed is still false the first time the last place is done, so the signal goes out once
    // per visit to the stage.
    if (!Completed && _signalBus)
        _signalBus->Fire(Detailing::Signals::InteriorVacuumedSignal{});
    Completed = true;
}

void InteriorVacuumState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    CloseCleaningStage();
}

void InteriorVacuumState::Skip()
{
    // Clears every place, including those not yet reached, and sends no signal.
    for (Cars::CarElements::CarInteriorDirtParticles* place : _placesToClean)
        place->Clean();
    Completed = true;
    Progress = 1.0f;
}

} // namespace Detailing::DetailingStates
