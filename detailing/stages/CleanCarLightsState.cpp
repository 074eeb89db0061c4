/*
 * Takes the car's lamps in list order through two steps, wetting and then polishing, until none is
 * left. Entry copies the list and starts at index 0; after that OnUpdate polls the current lamp's
 * levels and passes control to the step in progress. A finished step reports itself, moves _stage
 * or _currentLightIndex on, and has ActivateCorrectTool bring the hint, tool, selected tab and
 * counter in line with them. Matted calculations run for the current lamp alone.
 */
#include "detailing/stages/CleanCarLightsState.h"

#include "car/Car.h"
#include "car/elements/ICarCleanableLight.h"
#include "core/signals/DetailingSignals.h"
#include "detailing/tools/CarLightPolisher.h"
#include "detailing/tools/CarLightSpray.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

namespace Detailing::DetailingStates {

using Cars::CarElements::ICarCleanableLight;
using Tools::EDetailingTool;
using Tools::EToolController;

// Null once the index has passed the last lamp; UpdatePolisher uses that to tell that no lamp is
// left, while the other callers need a valid index.
ICarCleanableLight* CleanCarLightsState::CurrentLight() const
{
    return _currentLightIndex < static_cast<int>(_lights.size()) ? _lights[static_cast<std::size_t>(_currentLightIndex)] : nullptr;
}

// Counts from zero: the first lamp gives Light0_Spray, then Light0_Polisher. It reads the live
// index and step, so a completed step has to be reported before either moves on.
std::string CleanCarLightsState::StepName() const
{
    return "Light" + std::to_string(_currentLightIndex) + "_" + (_stage == EStage::Spray ? "Spray" : "Polisher");
}

void CleanCarLightsState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    ActivateElementCamera();
    Progress = 0.0f;
    Completed = false;
    _lights = TargetCar ? TargetCar->CarLights : std::vector<ICarCleanableLight*>{};
    _currentLightIndex = 0;
    _stage = EStage::Spray;
    if (_lights.empty()) {
        Engine::Log::Info("The car has no lamp to clean; the stage is complete", name());
        FinishAtOnce();
        return;
    }
    for (ICarCleanableLight* light : _lights)
        light->SetMattedCalculations(false);
    _lights.front()->SetMattedCalculations(true);
    UpdateUi();
    ActivateCorrectTool();
    FrameElement(_lights.front(), false);
}

void CleanCarLightsState::ActivateCorrectTool()
{
    ICarCleanableLight* light = CurrentLight();
    const bool spray = _stage == EStage::Spray;
    SetHint(spray ? Tutorial::ETutorial::CarLightsSpray : Tutorial::ETutorial::CarLightsPolisher, light->Transform());
    if (_toolsManager) {
        // The cast yields null when no tool or one of another type comes back; the step then goes
        // on without a target being set.
        if (spray) {
            if (auto* tool = dynamic_cast<Tools::CarLightSpray*>(_toolsManager->Activate(EToolController::LightSpray)))
                tool->SetTargetLight(light);
        } else if (auto* tool = dynamic_cast<Tools::CarLightPolisher*>(_toolsManager->Activate(EToolController::LightPolisher))) {
            tool->SetTargetLight(light);
        }
    }
    UI::ToolsSkinsPanel::SelectedTool = spray ? EDetailingTool::Spray : EDetailingTool::Polisher;
    ReportStepStarted(StepName());
    UpdateUi();
}

void CleanCarLightsState::UpdateUi()
{
    ShowCounter(_currentLightIndex, static_cast<int>(_lights.size()),
                _stage == EStage::Spray ? EDetailingTool::Spray : EDetailingTool::Polisher);
}

void CleanCarLightsState::OnUpdate()
{
    ADetailingState::OnUpdate();
    if (Completed)
        return;
    float clean = 0.0f;
    // The mean over the lamps: two lamps with matted ratios 0 and 0.5 give (1 + 0.5) / 2 = 0.75.
    for (ICarCleanableLight* light : _lights)
        clean += 1.0f - light->GetMattedRatio();
    Progress = clean / static_cast<float>(_lights.size());
    // The last polished lamp leaves the index at the list size, so completion is set on the
    // following update. This test must stay ahead of the step calls, which use CurrentLight
    // without checking for null.
    if (_currentLightIndex >= static_cast<int>(_lights.size())) {
        Completed = true;
        return;
    }
    if (_stage == EStage::Spray)
        UpdateSpray();
    else
        UpdatePolisher();
}

void CleanCarLightsState::UpdateSpray()
{
    ICarCleanableLight* light = CurrentLight();
    EaseBar(light->GetWetLevel());
    if (light->GetWetLevel() < 1.0f)
        return;
    ReportStepCompleted(StepName());
    _stage = EStage::Polisher;
    ActivateCorrectTool();
}

void CleanCarLightsState::UpdatePolisher()
{
    ICarCleanableLight* light = CurrentLight();
    EaseBar(1.0f - light->GetMattedRatio());
    if (light->GetMattedRatio() > 0.0f)
        return;
    // Measuring stops for this lamp before the next one's is switched on below.
    light->SetMattedCalculations(false);
    light->ForceCleanLight();
    ReportStepCompleted(StepName());
    if (_signalBus)
        _signalBus->Fire(Signals::CarLightCleanedSignal{});
    ++_currentLightIndex;
    if (ICarCleanableLight* next = CurrentLight()) {
        _stage = EStage::Spray;
        next->SetMattedCalculations(true);
        FrameElement(next, true);
        ActivateCorrectTool();
    }
}

void CleanCarLightsState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    CloseHint();
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    Progress = 1.0f;
}

// Goes through the car's own list, so it does not depend on the copy made on entry.
void CleanCarLightsState::Skip()
{
    if (TargetCar)
        for (ICarCleanableLight* light : TargetCar->CarLights)
            light->ForceCleanLight();
    FinishAtOnce();
}

} // namespace Detailing::DetailingStates
