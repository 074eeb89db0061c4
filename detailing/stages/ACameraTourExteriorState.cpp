/*
 * Runs a stage that works the whole car body with one tool while a camera rig steps through the
 * car's views. Entering activates the tool and the rig, then hooks up two handlers: one for the
 * view-change signal, one for the calculator's on-screen ratio. The per-frame update measures
 * progress and counts down the manual hold, and both handlers turn the rig and refresh the button
 * angles. Leaving removes the handlers and deactivates the tools. Collaborators are resolved
 * optionally, so each use is guarded by a null check.
 */
#include "detailing/stages/ACameraTourExteriorState.h"

#include "car/coverage/IMasksRatioOnScreenCalculator.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraDetailing.h"
#include "core/signals/GameSignals.h"
#include "core/ui/UIManager.h"
#include "detailing/tools/GenericPaintMasksDetailingTool.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/DetailingTutorialController.h"
#include "ui/gameplay/NextPreviousButtonsPanel.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

#include <cmath>

namespace Detailing::DetailingStates {

using Core::Signals::ChangeDetailingCameraViewSignal;

namespace {

// Degrees between two views' forward directions; 0 when either has no length.
float AngleBetween(const Engine::VirtualCamera* a, const Engine::VirtualCamera* b)
{
    // A missing view also counts as no turn, so callers can pass a rig's neighbours unchecked.
    if (!a || !b) return 0.0f;
    const Engine::Vector3 from = a->transform()->forward();
    const Engine::Vector3 to = b->transform()->forward();
    // The root of the product of squared lengths equals the product of the lengths, with one
    // square root instead of two.
    const float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. Forwards
    // (0,0,1) and (1,0,0) give a cosine of 0 and so 90 degrees.
    const float cosine = std::clamp(Engine::Vector3::Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

} // namespace

void ACameraTourExteriorState::Inject(Engine::DiContainer& container)
{
    ADetailingState::Inject(container);
    _camerasManager = container.TryResolve<Cameras::CamerasManager>();
    _uiManager = container.TryResolve<UI::UIManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _toolsManager = container.TryResolve<Tools::ToolsManager>();
    _masksRatioOnScreenCalculator = container.TryResolve<Cars::Coverage::IMasksRatioOnScreenCalculator>();
    _detailingTutorialController = container.TryResolve<Tutorial::DetailingTutorialController>();
}

void ACameraTourExteriorState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    const StageSettings settings = Settings();
    _tool = _toolsManager ? _toolsManager->Activate(settings.Tool) : nullptr;
    if (_tool) OnToolActivated(*_tool);
    // The base enter step leaves these two as they were, so a stage entered again would start with
    // its old result without this reset.
    Progress = 0.0f;
    Completed = false;
    Cars::Car* car = TargetCar.get();
    if (car) SetMeasurement(*car, true);
    if (car && settings.ShowsProtectionFoil && car->ProtectionFoil()) car->ProtectionFoil()->gameObject()->SetActive(true);

    _cameraDetailing = _camerasManager ? ActivateCameraRig(*_camerasManager) : nullptr;
    if (_cameraDetailing) {
        // The views go in before one is picked, and the index is read after the pick, because
        // OnCalculated uses it as the end mark of the round.
        _cameraDetailing->SetCameras(car ? CarCameras(*car) : Cars::Car::CameraList{});
        _cameraDetailing->SetRandom();
        _initialCameraIndex = _cameraDetailing->CurrentCameraIndex();
    }

    if (_detailingTutorialController) _detailingTutorialController->SetTutorial(settings.Hint, nullptr);
    if (_uiManager) _uiManager->Show<UI::NextPreviousButtonsPanel>();
    if (_signalBus)
        _signalBus->Subscribe<ChangeDetailingCameraViewSignal>(this, &ACameraTourExteriorState::OnChangeDetailingCameraView);
    UpdateNextPreviousButtons();
    if (_masksRatioOnScreenCalculator) _masksRatioOnScreenCalculator->OnCalculated().Add(this, &ACameraTourExteriorState::OnCalculated);

    // Rearms the automatic tour on each entry; an earlier run may have ended it or left a hold
    // running.
    _allowAutoMove = true;
    _manualCameraChangedTimer = 0.0f;
    UI::ToolsSkinsPanel::SelectedTool = settings.SelectedTool;
}

void ACameraTourExteriorState::OnUpdate()
{
    // The base step runs before the measurement, so the auto-skip and the continue button judge
    // the progress of the previous frame.
    ADetailingState::OnUpdate();
    // The timer keeps falling below zero while the stage runs; only its sign matters to
    // OnCalculated.
    _manualCameraChangedTimer -= Engine::Time::deltaTime();
    if (Cars::Car* car = TargetCar.get()) Progress = MeasureProgress(*car);
    if (!Settings().LeanTowardInput || !_cameraDetailing) return;
    // A tool of another type, or none, makes the cast null and the view is left alone.
    auto* paintTool = dynamic_cast<Tools::GenericPaintMasksDetailingTool*>(_tool.get());
    Cameras::DetailingCameraController* view = _cameraDetailing->GetCurrent();
    if (paintTool && view) view->SetInputState(paintTool->Shooting(), paintTool->InputViewportPoint());
}

void ACameraTourExteriorState::OnCalculated(float newRatio)
{
    // A ratio equal to the threshold is enough to move on, and the hold is over once the timer
    // reaches zero.
    if (!_allowAutoMove || newRatio < Settings().AutoMoveThreshold || _manualCameraChangedTimer > 0.0f) return;
    if (!_cameraDetailing) return;
    _cameraDetailing->Next();
    UpdateNextPreviousButtons();
    // One full round, then the views stay where the player leaves them.
    if (_cameraDetailing->CurrentCameraIndex() == _initialCameraIndex) _allowAutoMove = false;
}

void ACameraTourExteriorState::OnChangeDetailingCameraView(const ChangeDetailingCameraViewSignal& signal)
{
    if (_cameraDetailing) {
        if (signal.Next)
            _cameraDetailing->Next();
        else
            _cameraDetailing->Previous();
    }
    // Each pick sets the hold to the full 30 seconds rather than adding to it: a pick with 12 left
    // goes back to 30, not 42.
    _manualCameraChangedTimer = ManualCameraChangeHoldSeconds;
    UpdateNextPreviousButtons();
}

void ACameraTourExteriorState::UpdateNextPreviousButtons()
{
    if (!_cameraDetailing || !_uiManager) return;
    auto* buttons = _uiManager->Get<UI::NextPreviousButtonsPanel>(false);
    if (!buttons) return;
    const Engine::VirtualCamera* current = _cameraDetailing->GetCurrentCamera();
    buttons->SetAngles(AngleBetween(current, _cameraDetailing->GetPreviousCamera()),
                       AngleBetween(current, _cameraDetailing->GetNextCamera()));
}

// The handlers are removed with the same object and method pairs they were added with. OnStageLeft
// comes last, so a derived stage sees the tools down and the measurement off.
void ACameraTourExteriorState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    if (_detailingTutorialController) _detailingTutorialController->Exit();
    if (_signalBus)
        _signalBus->Unsubscribe<ChangeDetailingCameraViewSignal>(this, &ACameraTourExteriorState::OnChangeDetailingCameraView);
    if (_uiManager) _uiManager->Hide<UI::NextPreviousButtonsPanel>();
    if (_toolsManager) _toolsManager->DeActivateAll();
    _tool = nullptr;
    Cars::Car* car = TargetCar.get();
    if (car) SetMeasurement(*car, false);
    if (_masksRatioOnScreenCalculator) _masksRatioOnScreenCalculator->OnCalculated().Remove(this, &ACameraTourExteriorState::OnCalculated);
    if (car) OnStageLeft(*car);
}

} // namespace Detailing::DetailingStates
