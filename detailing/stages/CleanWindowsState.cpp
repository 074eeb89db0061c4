/*
 * Takes up to three windows one after another through a wetting step and a wiping step. Entering
 * picks the windows and starts the first; OnUpdate then measures the current one, and once its
 * share reaches the step's threshold the matching confirm method runs, through the continue button
 * when there is a skip controller. Confirming the wetting switches to the cloth, and confirming
 * the wiping moves on to the next window. The window index and the step are shared by nearly all
 * methods: step name, tool and counter follow from them.
 */
#include "detailing/stages/CleanWindowsState.h"

#include "car/Car.h"
#include "car/elements/ICarWindow.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/signals/DetailingSignals.h"
#include "detailing/stages/DetailingSkipController.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/WindowSpray.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

#include <algorithm>

namespace Detailing::DetailingStates {

using Cars::CarElements::ICarWindow;
using Tools::EDetailingTool;
using Tools::EToolController;

ICarWindow* CleanWindowsState::CurrentWindow() const
{
    return _currentWindowIndex < static_cast<int>(_windows.size()) ? _windows[static_cast<std::size_t>(_currentWindowIndex)]
                                                                    : nullptr;
}

std::string CleanWindowsState::StepName() const
{
    // The index counts from zero in the picked order, so wiping the second picked window gives
    // "Window1_Rug".
    return "Window" + std::to_string(_currentWindowIndex) + "_" + (_stage == EWindowCleaningStage::Spray ? "Spray" : "Rug");
}

void CleanWindowsState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    ActivateElementCamera();
    Progress = 0.0f;
    Completed = false;
    _windows.clear();
    _currentWindowIndex = 0;
    _stage = EWindowCleaningStage::Spray;
    std::vector<ICarWindow*> all = TargetCar ? TargetCar->Windows : std::vector<ICarWindow*>{};
    for (ICarWindow* window : all)
        window->SetWindowPaintable(false);
    // A copy is shuffled: the car keeps its order for the other stages.
    _windows = Ravkit::Modules::Utils::ListExtensions::GetRandomMaxElements(all, MaxWindows);
    for (ICarWindow* window : all)
        if (std::find(_windows.begin(), _windows.end(), window) == _windows.end())
            window->RemoveWindowDirt();
    // The early return is needed: StartWindowCleaning uses the current window without a null
    // check, and an empty list has none.
    if (_windows.empty()) {
        Engine::Log::Info("The car has no window to clean; the stage is complete", name());
        FinishAtOnce();
        return;
    }
    StartWindowCleaning();
    UpdateUi();
}

void CleanWindowsState::StartWindowCleaning()
{
    ICarWindow* window = CurrentWindow();
    // A pane broken when the job began was renewed by the replacement stage: nothing to clean.
    if (window->NeedReplacement()) {
        // MoveToNextWindow calls StartWindowCleaning again, so several broken windows in a row are
        // passed in one go; the recursion goes no deeper than the number of picked windows.
        MoveToNextWindow();
        return;
    }
    window->SetWindowPaintable(true);
    // Only wetness is measured while spraying; SprayConfirmed swaps the measuring over to dirt for
    // the wiping.
    window->SetWindowWetnessCalculations(true);
    window->SetWindowDirtCalculations(false);
    if (_currentWindowIndex > 0)
        _windows[static_cast<std::size_t>(_currentWindowIndex - 1)]->SetWindowPaintable(false);
    FrameElement(window, true);
    _stage = EWindowCleaningStage::Spray;
    ActivateCorrectTool();
}

void CleanWindowsState::MoveToNextWindow()
{
    if (ICarWindow* window = CurrentWindow())
        window->RemoveWindowDirt();
    // Completed is not set here: after the last window, the next OnUpdate finds the index equal to
    // the window count and ends the stage.
    ++_currentWindowIndex;
    UpdateUi();
    if (CurrentWindow())
        StartWindowCleaning();
}

void CleanWindowsState::ActivateCorrectTool()
{
    ICarWindow* window = CurrentWindow();
    const bool spray = _stage == EWindowCleaningStage::Spray;
    SetHint(spray ? Tutorial::ETutorial::WindowsSpray : Tutorial::ETutorial::WindowsCloth, window->Transform());
    if (_toolsManager) {
        if (!spray)
            _toolsManager->Activate(EToolController::WindowCloth);
        else if (auto* tool = dynamic_cast<Tools::WindowSpray*>(_toolsManager->Activate(EToolController::WindowSpray)))
            tool->SetCurrentWindow(window);
    }
    UI::ToolsSkinsPanel::SelectedTool = spray ? EDetailingTool::Spray : EDetailingTool::Cloth;
    ReportStepStarted(StepName());
    UpdateUi();
}

void CleanWindowsState::UpdateUi()
{
    // After the last of three windows the index is 3; the clamp passes 2 of 3 to the counter
    // instead of running past the end.
    ShowCounter(std::min(_currentWindowIndex, static_cast<int>(_windows.size()) - 1), static_cast<int>(_windows.size()),
                _stage == EWindowCleaningStage::Spray ? EDetailingTool::Spray : EDetailingTool::Cloth);
}

void CleanWindowsState::OnUpdate()
{
    ADetailingState::OnUpdate();
    if (Completed)
        return;
    float cleaned = static_cast<float>(_currentWindowIndex);
    for (ICarWindow* window : _windows)
        cleaned += window->GetWindowDirtRatio();
    Progress = std::min(1.0f, cleaned / static_cast<float>(_windows.size()));
    // Must come before the step updates, which use the current window without a null check.
    if (_currentWindowIndex >= static_cast<int>(_windows.size())) {
        Completed = true;
        return;
    }
    if (_stage == EWindowCleaningStage::Spray)
        UpdateSprayStage();
    else
        UpdateRugStage();
}

void CleanWindowsState::UpdateSprayStage()
{
    ICarWindow* window = CurrentWindow();
    const float wet = window->GetWetnessRatio();
    EaseBar(wet);
    // For a window whose CompleteThreshold is 0.8, the wetting is enough at 0.8 * 0.95 = 0.76 and
    // the wiping at 0.8 * 0.9 = 0.72.
    OfferContinue(wet, window->CompleteThreshold() * SprayThreshold, &CleanWindowsState::SprayConfirmed);
}

void CleanWindowsState::UpdateRugStage()
{
    ICarWindow* window = CurrentWindow();
    const float cleaned = window->GetWindowDirtRatio();
    EaseBar(cleaned);
    OfferContinue(cleaned, window->CompleteThreshold() * RugTreshold, &CleanWindowsState::RugConfirmed);
}

void CleanWindowsState::OfferContinue(float share, float threshold, void (CleanWindowsState::*confirm)())
{
    if (share < threshold)
        return;
    if (!_detailingSkipController) {
        (this->*confirm)();
        return;
    }
    if (_detailingSkipController->Visible())
        return;
    // The confirm method runs first and the button is hidden after it, so a later update can offer
    // it again for the following step with that step's own method.
    _detailingSkipController->Show([this, confirm] {
        (this->*confirm)();
        if (_detailingSkipController)
            _detailingSkipController->Hide();
    });
}

void CleanWindowsState::SprayConfirmed()
{
    ICarWindow* window = CurrentWindow();
    if (!window)
        return;
    window->SetWindowDirtCalculations(true);
    window->SetWindowWetnessCalculations(false);
    // The step can be confirmed below full coverage, so the window is made fully wet here before
    // the wiping starts.
    window->SetFullWet();
    // Reported before _stage changes, because StepName reads it and would otherwise name the Rug
    // step.
    ReportStepCompleted(StepName());
    _stage = EWindowCleaningStage::Rug;
    ActivateCorrectTool();
}

void CleanWindowsState::RugConfirmed()
{
    ICarWindow* window = CurrentWindow();
    if (!window)
        return;
    window->SetWindowDirtCalculations(false);
    ReportStepCompleted(StepName());
    if (_signalBus)
        _signalBus->Fire(Signals::WindowCleanedSignal{});
    Engine::Log::Info("Window completed, moving to the next one");
    // Comes last because it raises the index that StepName needed above.
    MoveToNextWindow();
}

void CleanWindowsState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    CloseHint();
    if (TargetCar)
        TargetCar->RemoveDirtFromWindows();
    Progress = 1.0f;
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    if (TargetCar)
        TargetCar->SetWindowsCalculations(false);
}

void CleanWindowsState::Skip()
{
    for (ICarWindow* window : _windows)
        window->RemoveWindowDirt();
    FinishAtOnce();
}

} // namespace Detailing::DetailingStates
