/*
 * Takes one randomly chosen wheel through up to four steps: fender mud, rim holes, spray and
 * brush. SetRim picks the first step, PrepareState sets up its tool or game, and OnUpdate polls
 * the step's progress and calls GoTo for the next. The end of a wheel is judged apart from the
 * steps, by the rim's dirt level; it starts an animation whose callback, OnWheelCompleted, moves
 * to the next wheel or finishes the stage. _stage and _current are shared by all of these, and
 * _showingCompletedAnimation guards the finish.
 */
#include "detailing/stages/CleanWheelsState.h"

#include "car/Car.h"
#include "car/elements/CarWheel.h"
#include "car/elements/CarWheelRim.h"
#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraCleaningCarElement.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/signals/DetailingSignals.h"
#include "detailing/minigames/FenderCleaningMiniGame.h"
#include "detailing/minigames/RimHolesMiniGame.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/WheelRimBrush.h"
#include "detailing/tools/WheelRimFenderBrush.h"
#include "detailing/tools/WheelRimSpray.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/DetailingTutorialController.h"
#include "tutorial/TutorialController.h"
#include "core/ui/UIManager.h"
#include "ui/gameplay/StageProgressPanel.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

#include <algorithm>

namespace Detailing::DetailingStates {

using Cars::CarElements::CarWheel;
using Cars::CarElements::CarWheelRim;
using Tools::EDetailingTool;
using Tools::EToolController;

void CleanWheelsState::Inject(Engine::DiContainer& container)
{
    ADetailingState::Inject(container);
    _rimHolesMiniGame = container.TryResolve<Tools::RimHolesMiniGame>();
    _mainCamera = container.TryResolve<Engine::Camera>();
    _camerasManager = container.TryResolve<Cameras::CamerasManager>();
    _toolsManager = container.TryResolve<Tools::ToolsManager>();
    _detailingTutorialController = container.TryResolve<Tutorial::DetailingTutorialController>();
    _tutorialController = container.TryResolve<Tutorial::TutorialController>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _uiManager = container.TryResolve<UI::UIManager>();
}

// Keeps the value in _stepProgress even without a panel to show it on.
void CleanWheelsState::ShowStepProgress(float progress, bool animate)
{
    _stepProgress = progress;
    if (_stageProgressPanel)
        _stageProgressPanel->SetProgress(progress, animate);
}

// A _holesCounter of -1 means hidden; it is clamped to 0 when shown. With two of five holes
// cleaned the panel gets 2 and 5.
void CleanWheelsState::ShowHolesCounter(bool visible)
{
    if (!visible)
        _holesCounter = -1;
    if (_stageProgressPanel) {
        _stageProgressPanel->SetElementsLeftVisibility(visible);
        if (visible)
            _stageProgressPanel->SetElementsLeft(std::max(_holesCounter, 0), HolesTotal());
    }
}

CarWheel* CleanWheelsState::CurrentWheel() const
{
    return _current >= 0 && _current < static_cast<int>(_wheels.size()) ? _wheels[static_cast<std::size_t>(_current)] : nullptr;
}

CarWheelRim* CleanWheelsState::CurrentRim() const
{
    const CarWheel* wheel = CurrentWheel();
    return wheel ? wheel->CarWheelRim() : nullptr;
}

Tools::FenderCleaningMiniGame* CleanWheelsState::CurrentFenderGame() const
{
    const CarWheelRim* rim = CurrentRim();
    return rim ? rim->FenderCleaningMiniGame() : nullptr;
}

int CleanWheelsState::HolesTotal() const
{
    const CarWheelRim* rim = CurrentRim();
    return rim ? static_cast<int>(rim->RimHoles().size()) : 0;
}

void CleanWheelsState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    _stageProgressPanel = _uiManager ? _uiManager->Show<UI::StageProgressPanel>() : nullptr;
    _virtualCameraCleaningCarElement =
        _camerasManager ? _camerasManager->ActivateCamera<Cameras::VirtualCameraCleaningCarElement>() : nullptr;
    ShowStepProgress(0.0f, false);
    ShowHolesCounter(false);
    _showingCompletedAnimation = false;
    Completed = false;
    Progress = 0.0f;

    // Only wheels with a rim that take part in cleaning are kept, so SetRim and OnUpdate have a
    // rim to work on.
    _wheels.clear();
    if (Cars::Car* car = TargetCar.get())
        for (CarWheel* wheel : car->Wheels)
            if (wheel && !wheel->ExcludeFromCleaning() && wheel->CarWheelRim())
                _wheels.push_back(wheel);
    // Shuffling before cutting the list to one makes the choice random; the index handling
    // elsewhere still copes with a longer list.
    if (_wheels.size() > 1) {
        Ravkit::Modules::Utils::ListExtensions::Shuffle(_wheels);
        _wheels.resize(1);
    }
    _current = 0;
    if (_wheels.empty()) {
        Engine::Log::Info("The car has no wheel taking part in cleaning; the stage is complete", name());
        FinishAtOnce();
        return;
    }
    SetRim(0);
}

// Starts the wheel at this index from its first step, with both once-only flags cleared for it. An
// index outside _wheels is stored in _current but sets up nothing.
void CleanWheelsState::SetRim(int index)
{
    _current = index;
    CarWheel* wheel = CurrentWheel();
    if (!wheel)
        return;
    if (_virtualCameraCleaningCarElement)
        _virtualCameraCleaningCarElement->SetTarget(wheel->CarWheelRim(), true);
    _showingCompletedAnimation = false;
    _brushStepReported = false;
    // A wheel whose fender has no game to wipe it starts at the holes.
    _stage = wheel->HasMud() && CurrentFenderGame() ? EStage::BrushFender : EStage::BrushRimHoles;
    PrepareState();
}

// Keeps an offset set on the camera during one step from carrying over into the next or out of the
// stage.
void CleanWheelsState::ResetCameraOffsets()
{
    if (!_virtualCameraCleaningCarElement)
        return;
    _virtualCameraCleaningCarElement->CameraOffset = Engine::Vector3::zero();
    _virtualCameraCleaningCarElement->TargetOffset = Engine::Vector3::zero();
}

// Tears down the step before, then builds the one in _stage. The tear-down runs even without a
// rim, so no tool or holes game is left active. The fender game isn't stopped here; OnUpdate does
// that before calling GoTo.
void CleanWheelsState::PrepareState()
{
    CarWheelRim* rim = CurrentRim();
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    if (rim)
        rim->SetMudCalculations(false);
    ResetCameraOffsets();
    ShowStepProgress(0.0f, false);
    ShowHolesCounter(false);
    if (_rimHolesMiniGame)
        _rimHolesMiniGame->StopGame();
    if (!rim)
        return;

    auto icon = [this](UI::EStageProgressToolIcon tool) {
        if (_stageProgressPanel)
            _stageProgressPanel->SetIcon(tool);
    };
    auto hint = [this, rim](Tutorial::ETutorial tutorial, Tutorial::DetailingTutorialData data = {}) {
        if (_detailingTutorialController)
            _detailingTutorialController->SetTutorial(tutorial, rim->Transform(), std::move(data));
    };
    switch (_stage) {
    case EStage::BrushRimHoles:
        icon(UI::EStageProgressToolIcon::FenderBrush);
        // ShowHolesCounter(false) above left -1 here; starting at 0 lets OnUpdate redraw only when
        // the count of cleaned holes moves.
        _holesCounter = 0;
        ShowHolesCounter(true);
        rim->SetMudCalculations(true);
        if (_rimHolesMiniGame) {
            // The rim is set before StartGame, so the game starts on the current wheel.
            _rimHolesMiniGame->Rim = rim;
            _rimHolesMiniGame->StartGame();
        }
        hint(Tutorial::ETutorial::WheelsBrushRimHoles, Engine::Ref<Tools::RimHolesMiniGame>(_rimHolesMiniGame));
        UI::ToolsSkinsPanel::SelectedTool = EDetailingTool::Brush;
        break;
    case EStage::BrushFender: {
        icon(UI::EStageProgressToolIcon::FenderBrush);
        hint(Tutorial::ETutorial::WheelsBrushFender, Engine::Ref<Tools::FenderCleaningMiniGame>(CurrentFenderGame()));
        // The cast gives null if the tool is missing or of another type, and the game below then
        // starts without a brush.
        auto* brush = _toolsManager ? dynamic_cast<Tools::WheelRimFenderBrush*>(_toolsManager->Activate(EToolController::WheelRimFenderBrush))
                                    : nullptr;
        if (Tools::FenderCleaningMiniGame* game = CurrentFenderGame()) {
            game->VirtualCameraCleaningCarElement = _virtualCameraCleaningCarElement.get();
            game->MainCamera = _mainCamera;
            game->WheelRimFenderBrush = brush;
            game->StartGame();
        }
        UI::ToolsSkinsPanel::SelectedTool = EDetailingTool::Brush;
        break;
    }
    case EStage::Spray:
        icon(UI::EStageProgressToolIcon::Spray);
        hint(Tutorial::ETutorial::WheelsSpray);
        if (auto* spray = _toolsManager ? dynamic_cast<Tools::WheelRimSpray*>(_toolsManager->Activate(EToolController::WheelRimSpray))
                                        : nullptr)
            spray->Target = rim;
        UI::ToolsSkinsPanel::SelectedTool = EDetailingTool::Spray;
        break;
    case EStage::Brush:
        hint(Tutorial::ETutorial::WheelsBrush);
        icon(UI::EStageProgressToolIcon::RimBrush);
        if (auto* brush = _toolsManager ? dynamic_cast<Tools::WheelRimBrush*>(_toolsManager->Activate(EToolController::WheelRimBrush))
                                        : nullptr)
            brush->WheelRimTarget = rim;
        UI::ToolsSkinsPanel::SelectedTool = EDetailingTool::Brush;
        break;
    }
    ReportStarted(_stage);
}

void CleanWheelsState::GoTo(EStage next)
{
    _stage = next;
    PrepareState();
}

void CleanWheelsState::OnUpdate()
{
    ADetailingState::OnUpdate();
    if (_wheels.empty() || Completed)
        return;
    Progress = static_cast<float>(_current) / static_cast<float>(_wheels.size());
    CarWheelRim* rim = CurrentRim();
    if (!rim)
        return;
    switch (_stage) {
    case EStage::BrushFender: {
        Tools::FenderCleaningMiniGame* game = CurrentFenderGame();
        // A missing game counts as full progress and as finished, so the stage moves on to the
        // holes instead of waiting.
        ShowStepProgress(game ? game->Progress : 1.0f, true);
        if (!game || game->Completed) {
            ReportCompleted(EStage::BrushFender);
            if (game)
                game->StopGame();
            GoTo(EStage::BrushRimHoles);
        }
        break;
    }
    case EStage::BrushRimHoles:
        if (!_rimHolesMiniGame)
            break;
        ShowStepProgress(_rimHolesMiniGame->Progress, true);
        if (_rimHolesMiniGame->HolesCleaned() != _holesCounter) {
            _holesCounter = _rimHolesMiniGame->HolesCleaned();
            ShowHolesCounter(true);
        }
        if (_rimHolesMiniGame->Completed) {
            ReportCompleted(EStage::BrushRimHoles);
            _rimHolesMiniGame->StopGame();
            // Clears whatever mud the game has left before Spray starts.
            CurrentWheel()->RemoveMud();
            GoTo(EStage::Spray);
        }
        break;
    case EStage::Spray:
        ShowStepProgress(rim->GetWetLevel(), true);
        if (rim->GetWetLevel() >= 1.0f) {
            ReportCompleted(EStage::Spray);
            GoTo(EStage::Brush);
        }
        break;
    case EStage::Brush:
        ShowStepProgress(1.0f - rim->GetDirtLevel(), true);
        // Brush has no next step to go to, so the condition can stay true frame after frame; the
        // flag makes the report go out once.
        if (rim->GetDirtLevel() <= BrushStepDoneDirt && !_brushStepReported) {
            _brushStepReported = true;
            ReportCompleted(EStage::Brush);
        }
        break;
    }
    // Checked after the step's own work, whichever step is current, so a wheel that is clean
    // enough early finishes without the remaining steps. The flag keeps the finish from starting
    // again while the animation plays.
    if (!_showingCompletedAnimation && rim->GetDirtLevel() <= WheelDoneDirt) {
        if (_toolsManager)
            _toolsManager->DeActivateAll();
        CurrentWheel()->ForceClean();
        _showingCompletedAnimation = true;
        // The callback may run after this state is gone, so it holds a Ref and tests it instead of
        // using the bare pointer.
        const Engine::Ref<CleanWheelsState> self = this;
        CurrentWheel()->PlayCompleted([self] {
            if (self)
                self->OnWheelCompleted();
        });
    }
}

// Runs when the animation ends. OnLeaveState clears the flag, so a callback that arrives after
// leaving neither fires the signal nor moves to another wheel.
void CleanWheelsState::OnWheelCompleted()
{
    if (!_showingCompletedAnimation)
        return;
    if (_signalBus)
        _signalBus->TryFire(Detailing::Signals::WheelCleanedSignal{});
    // With one wheel this goes from 0 to 1, which equals the size, so the stage finishes.
    ++_current;
    if (_current < static_cast<int>(_wheels.size())) {
        SetRim(_current);
        return;
    }
    FinishAtOnce();
}

// Calls ForceClean on each rim of the car, excluded and unchosen wheels included, after stopping
// its fender game and completion animation, so that leaving in the middle of a step leaves neither
// running.
void CleanWheelsState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    if (_detailingTutorialController)
        _detailingTutorialController->Exit();
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    if (_rimHolesMiniGame)
        _rimHolesMiniGame->StopGame();
    if (Cars::Car* car = TargetCar.get())
        for (CarWheel* wheel : car->Wheels) {
            CarWheelRim* rim = wheel ? wheel->CarWheelRim() : nullptr;
            if (!rim)
                continue;
            if (Tools::FenderCleaningMiniGame* game = rim->FenderCleaningMiniGame())
                game->StopGame();
            rim->StopCompleted();
            rim->ForceClean();
        }
    ResetCameraOffsets();
    _showingCompletedAnimation = false;
    if (_uiManager)
        _uiManager->Hide<UI::StageProgressPanel>();
    // Dropped along with the hidden panel; ShowStepProgress and ShowHolesCounter check for null.
    _stageProgressPanel = nullptr;
}

// Cleans only the wheels chosen for the stage; OnLeaveState deals with the car's others.
void CleanWheelsState::Skip()
{
    for (CarWheel* wheel : _wheels)
        if (wheel)
            wheel->ForceClean();
    FinishAtOnce();
}

std::string CleanWheelsState::StepName(EStage stage) const
{
    switch (stage) {
    case EStage::BrushRimHoles: return "BrushRimHoles";
    case EStage::BrushFender: return "BrushFender";
    case EStage::Spray: return "Spray";
    case EStage::Brush: return "Brush";
    }
    // For a value outside the enumerators the number itself becomes the name.
    return std::to_string(static_cast<int>(stage));
}

// The tutorial receives names such as "Wheel0_Spray", made of the wheel's index in _wheels and the
// step.
void CleanWheelsState::ReportStarted(EStage stage) const
{
    if (_tutorialController)
        _tutorialController->HandleDetailingStageStarted(Engine::Format("Wheel{0}_{1}", _current, StepName(stage)));
}

// OnUpdate calls this before GoTo, so the tutorial hears of a step's end ahead of the next step's
// start.
void CleanWheelsState::ReportCompleted(EStage stage) const
{
    if (_tutorialController)
        _tutorialController->HandleDetailingStageCompleted(Engine::Format("Wheel{0}_{1}", _current, StepName(stage)));
}

} // namespace Detailing::DetailingStates
