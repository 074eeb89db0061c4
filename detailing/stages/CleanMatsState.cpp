/*
 * Cleans one randomly chosen mat outside its usual place: it is moved to the garage's cleaning
 * spot, dropped in, foamed, scrubbed, rinsed and lifted off again. Coroutines drive the moves in
 * and out, and OnUpdate works just between them, while _state is Cleaning. There it feeds the
 * panel's fill and offers the button whose callback ends the current step. Leaving stops the
 * routines and returns the mats to the car.
 */
#include "detailing/stages/CleanMatsState.h"

#include "car/Car.h"
#include "car/elements/ICarInteriorElementMat.h"
#include "career/garages/GarageController.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraCleaningCarMats.h"
#include "core/haptics/VibrationsManager.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/signals/DetailingSignals.h"
#include "core/ui/UIManager.h"
#include "detailing/stages/CleaningSpotMoves.h"
#include "detailing/stages/DetailingSkipController.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/DetailingTutorialController.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

namespace Detailing::DetailingStates {

using Cars::CarElements::ICarInteriorElementMat;

namespace {

const char* StageName(CleanMatsState::ECleaningStage stage)
{
    switch (stage) {
    case CleanMatsState::ECleaningStage::Foam: return "Foam";
    case CleanMatsState::ECleaningStage::Cleaning: return "Cleaning";
    case CleanMatsState::ECleaningStage::Rinse: return "Rinse";
    }
    // Reached just for a value outside the enum; the step name then ends in the underscore.
    return "";
}

} // namespace

// Null past the end of the list. OnUpdate checks for that, whereas the routines and completion
// methods count on a mat being there.
ICarInteriorElementMat* CleanMatsState::CurrentMat() const
{
    return _currentMat < static_cast<int>(_mats.size()) ? _mats[static_cast<std::size_t>(_currentMat)] : nullptr;
}

// Depends on _currentMat and _stage as they are now, for example CarMat0_Foam and then
// CarMat0_Cleaning. Start is reported after _stage is set, completion before it changes.
std::string CleanMatsState::StepName() const { return "CarMat" + std::to_string(_currentMat) + "_" + StageName(_stage); }

void CleanMatsState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    Career::GarageSceneData* scene = _garageController ? _garageController->GarageSceneData() : nullptr;
    // Has to be found before PrepareMats, which parents the mat to this spot and picks none
    // without it.
    _carMatsCleaningPosition = scene ? scene->CarMatsCleaningPosition.get() : nullptr;
    PrepareMats();
    _cleaningCarMatsCamera = scene ? scene->CleaningCarMatsCamera.get() : nullptr;
    if (_cleaningCarMatsCamera && _camerasManager) {
        _camerasManager->ActivateCamera(_cleaningCarMatsCamera.get());
        _cleaningCarMatsCamera->SetRandomCamera();
    }
    _currentMat = 0;
    Progress = 0.0f;
    Completed = false;
    // Covers a missing car, a car without mats and a garage without a cleaning spot, since
    // PrepareMats leaves the list empty in all three cases.
    if (_mats.empty()) {
        _state = EState::Done;
        CompleteWithNothingToClean("mat");
        return;
    }
    ShowStageProgressPanel();
    SetStageProgressIcon(UI::EStageProgressToolIcon::VacuumCleaner);
    SetStageProgressCounter(1, static_cast<int>(_mats.size()));
    StartRoutine(Co_InitializeElement());
}

// Shuffles a local list and keeps its first entry, so _mats holds one mat at most, however many
// the car has. The others stay where they are.
void CleanMatsState::PrepareMats()
{
    _mats.clear();
    Cars::Car* car = TargetCar.get();
    if (!car)
        return;
    std::vector<ICarInteriorElementMat*> all = CleaningSpot::ElementsOf<ICarInteriorElementMat>(*car);
    Ravkit::Modules::Utils::ListExtensions::Shuffle(all);
    if (all.empty() || !_carMatsCleaningPosition) {
        if (!all.empty())
            Engine::Log::Error("The garage has no mat cleaning spot; no mat is cleaned", name());
        return;
    }
    ICarInteriorElementMat* mat = all.front();
    _mats.push_back(mat);
    Engine::Transform* transform = mat->Transform();
    // Hidden, with measuring off, until Co_InitializeElement shows it and starts the drop.
    transform->gameObject()->SetActive(false);
    mat->SetInteriorElementDirtCalculations(false);
    mat->SetInteriorElementFoamCalculations(false);
    transform->SetParent(_carMatsCleaningPosition.get());
    // Set after the parent, so zero means the cleaning spot itself and not the mat's old place in
    // the car.
    transform->SetLocalPosition(Engine::Vector3::zero());
    mat->SetPaintableActive(true);
}

// Brings the current mat in and opens its first step. AnimatingIn keeps OnUpdate from polling
// ratios or offering the button during the drop; Cleaning is set once the drop has been awaited.
Engine::Routine CleanMatsState::Co_InitializeElement()
{
    if (_cleaningCarMatsCamera)
        _cleaningCarMatsCamera->SetRandomCamera();
    _state = EState::AnimatingIn;
    _toolProgress = 0.0f;
    ICarInteriorElementMat* mat = CurrentMat();
    mat->Transform()->gameObject()->SetActive(true);
    mat->SetInteriorElementDirtCalculations(true);
    mat->SetInteriorElementFoamCalculations(true);
    // The yaw is drawn from -MaxYaw to MaxYaw and put on the spot, so the mat turns with its
    // parent and its own local rotation is left alone.
    if (_carMatsCleaningPosition)
        _carMatsCleaningPosition->SetLocalRotation(Engine::Quaternion::Euler(0.0f, Engine::Random::Range(-MaxYaw, MaxYaw), 0.0f));
    co_await Co_AnimateIn(mat);
    _state = EState::Cleaning;
    _stage = ECleaningStage::Foam;
    ActivateCorrectTool();
}

// The mat comes to rest at local zero, the position PrepareMats gave it under the spot.
Engine::Routine CleanMatsState::Co_AnimateIn(ICarInteriorElementMat* element)
{
    co_await CleaningSpot::DropOnto(*element->Transform(), Engine::Vector3::zero(), DropHeight, DropSeconds);
}

// Fits the icon, hint, tool and tab to _stage and reports the step as started, so _stage must be
// set first. An unknown stage throws before any of them changes.
void CleanMatsState::ActivateCorrectTool()
{
    struct Step {
        UI::EStageProgressToolIcon Icon;
        Tutorial::ETutorial Hint;
        Tools::EToolController Tool;
        Tools::EDetailingTool Tab;
    };
    Step step{};
    switch (_stage) {
    case ECleaningStage::Foam:
        step = {UI::EStageProgressToolIcon::FoamGun, Tutorial::ETutorial::MatsFoam, Tools::EToolController::MatFoamEmitter,
                Tools::EDetailingTool::Spray};
        break;
    case ECleaningStage::Cleaning:
        step = {UI::EStageProgressToolIcon::Polisher, Tutorial::ETutorial::MatsPad, Tools::EToolController::MatPad,
                Tools::EDetailingTool::Polisher};
        break;
    case ECleaningStage::Rinse:
        step = {UI::EStageProgressToolIcon::PressureWasher, Tutorial::ETutorial::PressureWasher,
                Tools::EToolController::MatPressureWasher, Tools::EDetailingTool::PressureWasher};
        break;
    default: throw Engine::ArgumentOutOfRangeException("_stage");
    }
    SetStageProgressIcon(step.Icon);
    if (_detailingTutorialController)
        _detailingTutorialController->SetTutorial(step.Hint, CurrentMat()->Transform());
    if (_toolsManager)
        _toolsManager->Activate(step.Tool);
    UI::ToolsSkinsPanel::SelectedTool = step.Tab;
    ReportStageStarted(StepName());
}

void CleanMatsState::OnUpdate()
{
    ADetailingState::OnUpdate();
    if (_state != EState::Cleaning)
        return;
    ICarInteriorElementMat* mat = CurrentMat();
    if (!mat) {
        Progress = 0.0f;
        return;
    }
    // Read once before the switch; the rinse step uses it to avoid calling Show again while the
    // button is up.
    const bool buttonUp = _detailingSkipController && _detailingSkipController->Visible();
    switch (_stage) {
    case ECleaningStage::Foam: {
        const float f = mat->GetInteriorElementFoamRatio();
        // Foam is built up in this step, so the ratio is the fill directly; the next two steps
        // remove something and show the cleaned share instead.
        _toolProgress = f;
        if (f >= FoamStageThreshold && _detailingSkipController)
            _detailingSkipController->Show([this] { FoamStepCompleted(); });
        break;
    }
    case ECleaningStage::Cleaning: {
        const float d = mat->GetInteriorElementDirtRatio();
        // A dirt ratio of 0.4 fills the bar to 0.6. A negative one, not measured yet, shows as 0
        // and is kept from offering the button by the lower bound below.
        _toolProgress = CleanedShare(d);
        if (d >= 0.0f && d <= CleanThreshold && _detailingSkipController)
            _detailingSkipController->Show([this] { CleaningStageCompleted(); });
        break;
    }
    case ECleaningStage::Rinse: {
        const float f = mat->GetInteriorElementFoamRatio();
        _toolProgress = CleanedShare(f);
        // The same foam ratio as in the first step, now read the other way: low means done.
        if (f >= 0.0f && f <= CleanThreshold && !buttonUp && _detailingSkipController)
            _detailingSkipController->Show([this] { RinseStageCompleted(); });
        break;
    }
    }
    // Counts whole mats. With the single mat from PrepareMats this stays at 0 / 1 = 0 until
    // Co_CarMatCleaned sets it to 1; the movement within a step goes to the panel's fill.
    Progress = static_cast<float>(_currentMat) / static_cast<float>(_mats.size());
    SetStageProgressFill(_toolProgress, true);
}

// Shared ending of the foam and cleaning steps. Callers report completion first, because StepName
// would give the next step's name once _stage is changed here.
void CleanMatsState::FinishStep(ECleaningStage next)
{
    _stage = next;
    ActivateCorrectTool();
    _toolProgress = 0.0f;
    if (_detailingSkipController)
        _detailingSkipController->Hide();
}

// Runs from the button, which appears at the threshold, so the mat is covered by call before the
// pad takes over.
void CleanMatsState::FoamStepCompleted()
{
    if (_vibrationsManager)
        _vibrationsManager->Success();
    _toolProgress = 1.0f;
    ReportStageCompleted(StepName());
    CurrentMat()->CoverWithFoam();
    FinishStep(ECleaningStage::Cleaning);
}

void CleanMatsState::CleaningStageCompleted()
{
    if (_vibrationsManager)
        _vibrationsManager->Success();
    _toolProgress = 1.0f;
    ReportStageCompleted(StepName());
    CurrentMat()->RemoveInteriorElementDirt();
    FinishStep(ECleaningStage::Rinse);
}

// There is no further step to pass to FinishStep, so the exit routine is started and the fill and
// button are reset here.
void CleanMatsState::RinseStageCompleted()
{
    if (_vibrationsManager)
        _vibrationsManager->Success();
    _toolProgress = 1.0f;
    ReportStageCompleted(StepName());
    CurrentMat()->RemoveInteriorElementFoam();
    StartRoutine(Co_CarMatCleaned());
    _toolProgress = 0.0f;
    if (_detailingSkipController)
        _detailingSkipController->Hide();
}

Engine::Routine CleanMatsState::Co_CarMatCleaned()
{
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    // Stops OnUpdate from polling the mat while it is lifted off.
    _state = EState::AnimatingOut;
    ICarInteriorElementMat* mat = CurrentMat();
    mat->RemoveInteriorElementDirt();
    mat->SetInteriorElementDirtCalculations(false);
    mat->RemoveInteriorElementFoam();
    mat->SetInteriorElementFoamCalculations(false);
    // The signal, the index and completion all wait for the lift to end, so the stage does not
    // complete with the mat still on its way out.
    co_await Co_AnimateElementOut(mat);
    if (_signalBus)
        _signalBus->Fire(Detailing::Signals::CarMatCleanedSignal{});
    // With one mat the index becomes 1, which is not below the size of 1, and the routine goes on
    // to Done.
    ++_currentMat;
    if (_currentMat < static_cast<int>(_mats.size())) {
        SetStageProgressCounter(_currentMat + 1, static_cast<int>(_mats.size()));
        co_await Co_InitializeElement();
        co_return;
    }
    Progress = 1.0f;
    _state = EState::Done;
    Completed = true;
}

Engine::Routine CleanMatsState::Co_AnimateElementOut(ICarInteriorElementMat* element)
{
    co_await CleaningSpot::LiftOff(*element->Transform(), Engine::Vector3::zero(), DropHeight, DropSeconds);
}

void CleanMatsState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    // Comes before the mats are returned because it stops the routines; a drop or lift still
    // running could otherwise move a mat already put back.
    CloseCleaningStage();
    if (Cars::Car* car = TargetCar.get())
        for (ICarInteriorElementMat* mat : CleaningSpot::ElementsOf<ICarInteriorElementMat>(*car))
            CleaningSpot::ReturnToCar(*mat);
}

// Leaves the mat where it is; OnLeaveState takes it back to the car.
void CleanMatsState::Skip()
{
    Completed = true;
    Progress = 1.0f;
}

} // namespace Detailing::DetailingStates
