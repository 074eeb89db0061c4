/*
 * Drives a seat through its cleaning with two nested state machines: _state for the drop, the work
 * and the lift, _cleaningStage for the tool in use. OnEnterState picks the seat and starts
 * Co_InitializeElement, which ends in ActivateCorrectTool. While _state is Cleaning, OnUpdate
 * polls the one ratio that matters for the step and, once it meets its threshold, offers an
 * action; taking it moves on through CompleteStep or ends the seat in Co_ElementCleaned.
 * Separately, OnCalculated turns the spot from on-screen coverage, held off for a while after a
 * button turn.
 */
#include "detailing/stages/CleanSeatsState.h"

#include "car/Car.h"
#include "car/coverage/IMasksRatioOnScreenCalculator.h"
#include "car/elements/ICarInteriorElementSeat.h"
#include "career/garages/GarageController.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraCleaningInteriorElement.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/signals/DetailingSignals.h"
#include "core/signals/GameSignals.h"
#include "core/ui/UIManager.h"
#include "detailing/stages/CleaningSpotMoves.h"
#include "detailing/stages/DetailingSkipController.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/render/MeshFilter.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "tutorial/DetailingTutorialController.h"
#include "ui/gameplay/NextPreviousButtonsPanel.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

namespace Detailing::DetailingStates {

using Cars::CarElements::ESeatPlacementCleaningPosition;
using Cars::CarElements::ICarInteriorElementSeat;
using Core::Signals::ChangeDetailingCameraViewSignal;
using ECameraType = Cameras::InteriorElementCameraSettings::ECameraType;

namespace {

const char* StageName(CleanSeatsState::ECleaningStage stage)
{
    switch (stage) {
    case CleanSeatsState::ECleaningStage::Foam: return "Foam";
    case CleanSeatsState::ECleaningStage::Pad: return "Pad";
    case CleanSeatsState::ECleaningStage::VacuumWater: return "VacuumWater";
    case CleanSeatsState::ECleaningStage::Sandpaper: return "Sandpaper";
    case CleanSeatsState::ECleaningStage::Paint: return "Paint";
    }
    return "";
}

} // namespace

void CleanSeatsState::Inject(Engine::DiContainer& container)
{
    AInteriorDetailingState::Inject(container);
    _masksRatioOnScreenCalculator = container.TryResolve<Cars::Coverage::IMasksRatioOnScreenCalculator>();
}

// Only the upper bound is tested because _currentElement starts at 0 and only grows. Once
// Co_ElementCleaned has counted past the last seat this gives null, which OnUpdate and the view
// handler check for.
ICarInteriorElementSeat* CleanSeatsState::CurrentSeat() const
{
    return _currentElement < static_cast<int>(_seats.size()) ? _seats[static_cast<std::size_t>(_currentElement)] : nullptr;
}

// Built from the live index and step, so it must be read before either changes: index 0 in the Pad
// step gives "Seat0_Pad".
std::string CleanSeatsState::StepName() const
{
    return "Seat" + std::to_string(_currentElement) + "_" + StageName(_cleaningStage);
}

void CleanSeatsState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    Career::GarageSceneData* scene = _garageController ? _garageController->GarageSceneData() : nullptr;
    _carSeatCleaningPosition = scene ? scene->CarSeatsCleaningPosition.get() : nullptr;
    _cleaningInteriorElementCamera =
        _camerasManager ? _camerasManager->ActivateCamera<Cameras::VirtualCameraCleaningInteriorElement>() : nullptr;
    if (_uiManager)
        if (auto* buttons = _uiManager->Show<UI::NextPreviousButtonsPanel>())
            buttons->SetAngles(RotateAngle, RotateAngle);
    if (_signalBus)
        _signalBus->Subscribe<ChangeDetailingCameraViewSignal>(this, &CleanSeatsState::OnChangeDetailingCameraView);
    PrepareElements();
    _currentElement = 0;
    Progress = 0.0f;
    _blockCameraRotation = false;
    Completed = false;
    if (_masksRatioOnScreenCalculator)
        _masksRatioOnScreenCalculator->OnCalculated().Add(this, &CleanSeatsState::OnCalculated);
    _allowAutoMove = true;
    _manualCameraChangedTimer = 0.0f;
    _autoRotationSum = 0.0f;
    // Covers a missing car, a car without seats and a garage without a spot. Returning here also
    // keeps Co_InitializeElement from starting, which dereferences CurrentSeat() unchecked.
    if (_seats.empty()) {
        _state = EState::Done;
        CompleteWithNothingToClean("seat");
        return;
    }
    ShowStageProgressPanel();
    SetStageProgressIcon(UI::EStageProgressToolIcon::VacuumCleaner);
    SetStageProgressCounter(1, static_cast<int>(_seats.size()));
    StartRoutine(Co_InitializeElement());
}

// Gives the local position under the spot where the seat rests. For MeshCenter the bounds centre
// is negated, so an unrotated, unscaled seat has its middle rather than its pivot on the spot: a
// centre of (0, 0.4, 0.1) gives (0, -0.4, -0.1). A seat without a mesh filter or mesh falls back
// to zero, like the other placements.
Engine::Vector3 CleanSeatsState::GetElementDesiredPosition(ICarInteriorElementSeat& seat) const
{
    if (seat.CleaningPositionPlacement() == ESeatPlacementCleaningPosition::MeshCenter)
        if (const auto* filter = seat.Transform()->gameObject()->GetComponent<Engine::MeshFilter>(); filter && filter->sharedMesh())
            return -filter->sharedMesh()->bounds().center;
    return Engine::Vector3::zero();
}

void CleanSeatsState::PrepareElements()
{
    _seats.clear();
    Cars::Car* car = TargetCar.get();
    if (!car)
        return;
    std::vector<ICarInteriorElementSeat*> all = CleaningSpot::ElementsOf<ICarInteriorElementSeat>(*car);
    if (all.empty())
        return;
    if (!_carSeatCleaningPosition) {
        Engine::Log::Error("The garage has no seat cleaning spot; no seat is cleaned", name());
        return;
    }
    _seats = Ravkit::Modules::Utils::ListExtensions::GetRandomMaxElements(all, 1);
    ICarInteriorElementSeat& seat = *_seats.front();
    Engine::Transform* transform = seat.Transform();
    // Hidden before it is moved, so it doesn't appear at the spot until Co_InitializeElement
    // activates it for the drop.
    transform->gameObject()->SetActive(false);
    transform->SetParent(_carSeatCleaningPosition.get());
    transform->SetLocalPosition(GetElementDesiredPosition(seat));
    transform->SetLocalRotation(Engine::Quaternion::LookRotation(seat.ForwardAxis(), Engine::Vector3::up()));
    seat.SetPaintableActive(true);
}

void CleanSeatsState::SetAllCalculations(ICarInteriorElementSeat& seat, bool active) const
{
    seat.SetInteriorElementDirtCalculations(active);
    seat.SetInteriorElementFoamCalculations(active);
    seat.SetDamageMaskCalculations(active);
    seat.SetDamageTextureCalculations(active);
}

// Brings in the seat at _currentElement and sets it to the Foam step. Needs a valid index;
// OnEnterState and Co_ElementCleaned check that before starting it.
Engine::Routine CleanSeatsState::Co_InitializeElement()
{
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    for (ICarInteriorElementSeat* seat : _seats)
        SetAllCalculations(*seat, false);
    _state = EState::AnimatingIn;
    ICarInteriorElementSeat& seat = *CurrentSeat();
    seat.Transform()->gameObject()->SetActive(true);
    co_await Co_AnimateIn(seat);
    _state = EState::Cleaning;
    _cleaningStage = ECleaningStage::Foam;
    // Free seats can be turned by the buttons. Others get a fixed pose: the spot is squared to
    // identity first, so FixedCameraElementRotation alone decides how the seat faces the camera.
    if (seat.CameraSettings().CameraType == ECameraType::Free) {
        if (_uiManager)
            _uiManager->Show<UI::NextPreviousButtonsPanel>();
    } else {
        if (_carSeatCleaningPosition)
            _carSeatCleaningPosition->SetRotation(Engine::Quaternion::identity());
        seat.Transform()->SetLocalRotation(Engine::Quaternion::Euler(seat.FixedCameraElementRotation()));
        if (_uiManager)
            _uiManager->Hide<UI::NextPreviousButtonsPanel>();
    }
    co_await Engine::NextFrame();
    if (_cleaningInteriorElementCamera)
        _cleaningInteriorElementCamera->Apply(*seat.Transform(), seat.CameraSettings());
    // Waits out the camera's flight so the tool isn't handed over while the view still moves.
    co_await Engine::WaitForSeconds(Cameras::VirtualCameraCleaningInteriorElement::FlyDuration);
    ActivateCorrectTool();
}

Engine::Routine CleanSeatsState::Co_AnimateIn(ICarInteriorElementSeat& seat)
{
    co_await CleaningSpot::DropOnto(*seat.Transform(), GetElementDesiredPosition(seat), DropHeight, DropSeconds);
}

// Sets up what the step in _cleaningStage needs, from its calculation to its hint, tool and tool
// tab. Called once after the camera's flight and again by CompleteStep for each later step; needs
// a current seat.
void CleanSeatsState::ActivateCorrectTool()
{
    ICarInteriorElementSeat& seat = *CurrentSeat();
    // All off first, so the calculation of the step before doesn't go on running; the switch then
    // enables only the one OnUpdate reads.
    SetAllCalculations(seat, false);
    struct Step {
        bool ShowsButtons;
        Tutorial::ETutorial Hint;
        bool ResetsTurn;
        Tools::EToolController Tool;
        Tools::EDetailingTool Tab;
    };
    Step step{};
    switch (_cleaningStage) {
    case ECleaningStage::Foam:
        SetStageProgressIcon(UI::EStageProgressToolIcon::FoamGun);
        seat.SetInteriorElementFoamCalculations(true);
        step = {true, Tutorial::ETutorial::SeatsFoam, false,
                Tools::EToolController::CarSeatFoamEmitter, Tools::EDetailingTool::Spray};
        break;
    case ECleaningStage::Pad:
        SetStageProgressIcon(UI::EStageProgressToolIcon::Polisher);
        seat.SetInteriorElementDirtCalculations(true);
        step = {true, Tutorial::ETutorial::SeatsPad, true,
                Tools::EToolController::CarSeatPad, Tools::EDetailingTool::Polisher};
        break;
    case ECleaningStage::VacuumWater:
        SetStageProgressIcon(UI::EStageProgressToolIcon::VacuumCleaner);
        seat.SetInteriorElementFoamCalculations(true);
        step = {true, Tutorial::ETutorial::SeatsVacuumWater, true,
                Tools::EToolController::CarSeatWaterVacuum, Tools::EDetailingTool::Vacuum};
        break;
    case ECleaningStage::Sandpaper:
        seat.SetDamageMaskCalculations(true);
        step = {false, Tutorial::ETutorial::SeatsSandpaper, true, Tools::EToolController::Sandpaper,
                Tools::EDetailingTool::Sandpaper};
        break;
    case ECleaningStage::Paint:
        seat.SetDamageTextureCalculations(true);
        step = {false, Tutorial::ETutorial::SeatsPaint, true, Tools::EToolController::SeatSprayPaint,
                Tools::EDetailingTool::Spray};
        break;
    default: throw Engine::ArgumentOutOfRangeException("_cleaningStage");
    }
    if (step.ShowsButtons) {
        if (_uiManager)
            _uiManager->Show<UI::NextPreviousButtonsPanel>();
        if (_camerasManager && _cleaningInteriorElementCamera)
            _camerasManager->ActivateCamera(_cleaningInteriorElementCamera.get());
    }
    if (_detailingTutorialController)
        _detailingTutorialController->SetTutorial(step.Hint, seat.Transform());
    if (step.ResetsTurn)
        ResetRotation();
    if (_toolsManager)
        _toolsManager->Activate(step.Tool);
    UI::ToolsSkinsPanel::SelectedTool = step.Tab;
    ReportStageStarted(StepName());
    // Each step gets a fresh round of automatic turns; zeroing the timer also drops the hold left
    // by a button turn in the step before.
    _manualCameraChangedTimer = 0.0f;
    _autoRotationSum = 0.0f;
    _allowAutoMove = true;
}

void CleanSeatsState::OnUpdate()
{
    ADetailingState::OnUpdate();
    _manualCameraChangedTimer -= Engine::Time::deltaTime();
    if (_state != EState::Cleaning)
        return;
    ICarInteriorElementSeat* seat = CurrentSeat();
    if (!seat) {
        Progress = 0.0f;
        return;
    }
    // Counts finished seats only: with one seat it stays 0 / 1 = 0 through all steps, and
    // Co_ElementCleaned sets 1.
    Progress = static_cast<float>(_currentElement) / static_cast<float>(_seats.size());
    // Hands the action to the continue button. The actions look up CurrentSeat() and the step when
    // they run, not when they are offered, and report completion before changing the step, because
    // StepName() reads it.
    const auto offer = [this](auto action) {
        if (_detailingSkipController)
            _detailingSkipController->Show(action);
    };
    switch (_cleaningStage) {
    case ECleaningStage::Foam: {
        const float f = seat->GetInteriorElementFoamRatio();
        SetStageProgressFill(f, true);
        // Foam counts as done at 0.95; CoverWithFoam then deals with the part left, before Pad
        // begins.
        if (f >= FoamThreshold)
            offer([this] {
                ReportStageCompleted(StepName());
                CurrentSeat()->CoverWithFoam();
                CompleteStep(ECleaningStage::Pad);
            });
        break;
    }
    case ECleaningStage::Pad: {
        const float d = seat->GetInteriorElementDirtRatio();
        SetStageProgressFill(CleanedShare(d), true);
        // Here a lower ratio is better, and a negative one isn't accepted as done: 0.04 passes,
        // 0.06 and -1 don't.
        if (d >= 0.0f && d <= Tolerance)
            offer([this] {
                ReportStageCompleted(StepName());
                CurrentSeat()->RemoveInteriorElementDirt();
                CompleteStep(ECleaningStage::VacuumWater);
            });
        break;
    }
    case ECleaningStage::VacuumWater: {
        const float f = seat->GetInteriorElementFoamRatio();
        SetStageProgressFill(CleanedShare(f), true);
        if (f >= 0.0f && f <= Tolerance)
            offer([this] {
                ReportStageCompleted(StepName());
                // Damaged seats go on to sanding; others are finished here, and the button is
                // hidden by hand because CompleteStep isn't called.
                if (!CurrentSeat()->DamagedSpots().empty()) {
                    CompleteStep(ECleaningStage::Sandpaper);
                    return;
                }
                StartRoutine(Co_ElementCleaned());
                if (_detailingSkipController)
                    _detailingSkipController->Hide();
            });
        break;
    }
    case ECleaningStage::Sandpaper: {
        const float m = seat->GetDamageMaskRatio();
        // Offers only while the button isn't up, so _offeredDamageMaskRatio keeps the value that
        // met the threshold when the offer was made rather than following each frame.
        if (m >= 0.0f && m <= DamageTolerance && !(_detailingSkipController && _detailingSkipController->Visible())) {
            _offeredDamageMaskRatio = m;
            offer([this] {
                ReportStageCompleted(StepName());
                Engine::Log::Info("ratio: " + std::to_string(_offeredDamageMaskRatio));
                CompleteStep(ECleaningStage::Paint);
            });
        }
        break;
    }
    case ECleaningStage::Paint: {
        const float t = seat->GetDamageTextureRatio();
        if (t >= 0.0f && t <= DamageTolerance)
            offer([this] {
                ReportStageCompleted(StepName());
                StartRoutine(Co_ElementCleaned());
                if (_detailingSkipController)
                    _detailingSkipController->Hide();
            });
        break;
    }
    }
}

// Switches the step before ActivateCorrectTool, which reads _cleaningStage. The button is hidden
// so that the next step has to earn its own offer.
void CleanSeatsState::CompleteStep(ECleaningStage next)
{
    _cleaningStage = next;
    ActivateCorrectTool();
    if (_detailingSkipController)
        _detailingSkipController->Hide();
}

// Starts a turn of the spot and blocks button turns until it ends. Without a spot it returns
// before setting the block, as no tween would clear it. A running turn is killed first so that two
// never drive the spot at once.
void CleanSeatsState::TurnTo(const Engine::Quaternion& rotation)
{
    if (!_carSeatCleaningPosition)
        return;
    _blockCameraRotation = true;
    Engine::Tweens::Kill(_carSeatCleaningPosition.get());
    Engine::Tweens::Rotate(_carSeatCleaningPosition.get(), rotation, TurnSeconds).OnComplete([this] { _blockCameraRotation = false; });
}

void CleanSeatsState::RotateSeat(float angle)
{
    if (_carSeatCleaningPosition)
        TurnTo(_carSeatCleaningPosition->rotation() * Engine::Quaternion::AngleAxis(angle, Engine::Vector3::up()));
}

void CleanSeatsState::ResetRotation() { TurnTo(Engine::Quaternion::identity()); }

// Ignored while a turn runs, so that each press starts from a finished turn, and for seats whose
// camera isn't Free.
void CleanSeatsState::OnChangeDetailingCameraView(const ChangeDetailingCameraViewSignal& signal)
{
    ICarInteriorElementSeat* seat = CurrentSeat();
    if (!seat || seat->CameraSettings().CameraType != ECameraType::Free || _blockCameraRotation)
        return;
    RotateSeat(signal.Next ? RotateAngle : -RotateAngle);
    _manualCameraChangedTimer = ManualTurnHoldSeconds;
}

// Turns the seat on when the side in view is done, judged by looser limits than OnUpdate's: 0.9 of
// foam against 0.95, 0.1 of dirt against 0.05. Sanding and painting have no limit here, so they
// get no automatic turns.
void CleanSeatsState::OnCalculated(float ratio)
{
    if (!_allowAutoMove || _manualCameraChangedTimer > 0.0f || _state != EState::Cleaning)
        return;
    const bool sideDone = (_cleaningStage == ECleaningStage::Foam && ratio > 0.9f) ||
                          (_cleaningStage == ECleaningStage::Pad && ratio < 0.1f) ||
                          (_cleaningStage == ECleaningStage::VacuumWater && ratio < 0.1f);
    if (!sideDone)
        return;
    RotateSeat(RotateAngle);
    _autoRotationSum += RotateAngle;
    // Eight turns of 45 add up to 360, a full circle; after that the step gets no more automatic
    // turns until ActivateCorrectTool resets the sum.
    if (_autoRotationSum >= 360.0f)
        _allowAutoMove = false;
}

// Finishes the current seat: clears what dirt is left, lifts it off, reports it, then brings in
// the next or ends the stage. Setting AnimatingOut first stops OnUpdate from polling and
// OnCalculated from turning during the lift.
Engine::Routine CleanSeatsState::Co_ElementCleaned()
{
    _state = EState::AnimatingOut;
    ICarInteriorElementSeat& seat = *CurrentSeat();
    seat.RemoveInteriorElementDirt();
    seat.SetInteriorElementDirtCalculations(false);
    co_await Co_AnimateElementOut(seat);
    if (_signalBus)
        _signalBus->Fire(Detailing::Signals::CarSeatCleanedSignal{});
    ++_currentElement;
    if (_currentElement < static_cast<int>(_seats.size())) {
        SetStageProgressCounter(_currentElement + 1, static_cast<int>(_seats.size()));
        co_await Co_InitializeElement();
        co_return;
    }
    Progress = 1.0f;
    _state = EState::Done;
    Completed = true;
}

// The spot is squared only after the lift has ended, so the seat doesn't snap round on its way up
// and a following seat starts from identity.
Engine::Routine CleanSeatsState::Co_AnimateElementOut(ICarInteriorElementSeat& seat)
{
    co_await CleaningSpot::LiftOff(*seat.Transform(), GetElementDesiredPosition(seat), DropHeight, DropSeconds);
    if (_carSeatCleaningPosition)
        _carSeatCleaningPosition->SetRotation(Engine::Quaternion::identity());
}

void CleanSeatsState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    if (_uiManager)
        _uiManager->Hide<UI::NextPreviousButtonsPanel>();
    CloseCleaningStage();
    // Goes over all seats of the car, not just _seats, so damage is also removed from seats that
    // never went to the spot, and a stage left halfway still puts its seat back.
    if (Cars::Car* car = TargetCar.get())
        for (ICarInteriorElementSeat* seat : CleaningSpot::ElementsOf<ICarInteriorElementSeat>(*car)) {
            SetAllCalculations(*seat, false);
            CleaningSpot::ReturnToCar(*seat);
            seat->RemoveDamage();
        }
    if (_signalBus)
        _signalBus->Unsubscribe<ChangeDetailingCameraViewSignal>(this, &CleanSeatsState::OnChangeDetailingCameraView);
    if (_masksRatioOnScreenCalculator)
        _masksRatioOnScreenCalculator->OnCalculated().Remove(this, &CleanSeatsState::OnCalculated);
}

// Marks the stage done without lifting the seat; OnLeaveState takes it back to the car. With
// _state at Done, OnUpdate stops polling and OnCalculated turns nothing.
void CleanSeatsState::Skip()
{
    if (Cars::Car* car = TargetCar.get())
        car->RemoveDirtFromInteriorElements();
    Progress = 1.0f;
    _state = EState::Done;
    Completed = true;
}

} // namespace Detailing::DetailingStates
