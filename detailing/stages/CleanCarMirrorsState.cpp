/*
 * Takes the car's mirrors in list order through a spray step and a rag step. OnUpdate compares the
 * current mirror's wet or dirt level with its limit and, once that is met, the step method reports
 * the step, moves the state on and calls ActivateCorrectTool for the matching hint, tool and
 * counter. The index and _stage together are the whole position in the stage, so they must be set
 * before the tool is chosen.
 */
#include "detailing/stages/CleanCarMirrorsState.h"

#include "car/Car.h"
#include "car/elements/ICarMirror.h"
#include "core/signals/DetailingSignals.h"
#include "detailing/tools/CarMirrorRag.h"
#include "detailing/tools/CarMirrorSpray.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

namespace Detailing::DetailingStates {

using Cars::CarElements::ICarMirror;
using Tools::EDetailingTool;
using Tools::EToolController;

// An index equal to the list size gives null, the sign in UpdateRagStage that the last mirror is
// done. ActivateCorrectTool and the step methods dereference the result unchecked.
ICarMirror* CleanCarMirrorsState::CurrentMirror() const
{
    return _currentMirrorIndex < static_cast<int>(_mirrors.size()) ? _mirrors[static_cast<std::size_t>(_currentMirrorIndex)]
                                                                    : nullptr;
}

// The number is the zero-based index, so the second mirror's wiping is Mirror1_Rag.
std::string CleanCarMirrorsState::StepName() const
{
    return "Mirror" + std::to_string(_currentMirrorIndex) + "_" + (_stage == EStage::Spray ? "Spray" : "Rag");
}

void CleanCarMirrorsState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    ActivateElementCamera();
    Progress = 0.0f;
    Completed = false;
    _mirrors = TargetCar ? TargetCar->CarMirrors : std::vector<ICarMirror*>{};
    _currentMirrorIndex = 0;
    _stage = EStage::Spray;
    if (_mirrors.empty()) {
        Engine::Log::Info("The car has no mirror to clean; the stage is complete", name());
        FinishAtOnce();
        return;
    }
    ActivateCorrectTool();
    FrameElement(_mirrors.front(), false);
}

// Needs a current mirror, since the hint is attached to its transform. Entry calls it after the
// empty check, and UpdateRagStage after its null test.
void CleanCarMirrorsState::ActivateCorrectTool()
{
    ICarMirror* mirror = CurrentMirror();
    const bool spray = _stage == EStage::Spray;
    SetHint(spray ? Tutorial::ETutorial::CarMirrorsSpray : Tutorial::ETutorial::CarMirrorsCloth, mirror->Transform());
    if (_toolsManager) {
        if (spray) {
            if (auto* tool = dynamic_cast<Tools::CarMirrorSpray*>(_toolsManager->Activate(EToolController::MirrorSpray)))
                tool->SetTargetMirror(mirror);
        } else if (auto* tool = dynamic_cast<Tools::CarMirrorRag*>(_toolsManager->Activate(EToolController::MirrorCloth))) {
            tool->SetTargetMirror(mirror);
        }
    }
    UI::ToolsSkinsPanel::SelectedTool = spray ? EDetailingTool::Spray : EDetailingTool::Cloth;
    ReportStepStarted(StepName());
    UpdateUi();
}

void CleanCarMirrorsState::UpdateUi()
{
    ShowCounter(_currentMirrorIndex, static_cast<int>(_mirrors.size()),
                _stage == EStage::Spray ? EDetailingTool::Spray : EDetailingTool::Cloth);
}

void CleanCarMirrorsState::OnUpdate()
{
    ADetailingState::OnUpdate();
    if (Completed)
        return;
    float clean = 0.0f;
    // A half-wiped mirror counts by its share: dirt levels 0, 0.5 and 1 give (1 + 0.5 + 0) / 3 =
    // 0.5.
    for (ICarMirror* mirror : _mirrors)
        clean += 1.0f - mirror->GetDirtLevel();
    Progress = clean / static_cast<float>(_mirrors.size());
    // Reached one update after the last mirror was wiped. Returning here keeps the step methods
    // from running with no current mirror.
    if (_currentMirrorIndex >= static_cast<int>(_mirrors.size())) {
        Completed = true;
        return;
    }
    if (_stage == EStage::Spray)
        UpdateSprayStage();
    else
        UpdateRagStage();
}

// Wetting has to reach the full level of 1; at 0.99 the spray stays in hand.
void CleanCarMirrorsState::UpdateSprayStage()
{
    ICarMirror* mirror = CurrentMirror();
    EaseBar(mirror->GetWetLevel());
    if (mirror->GetWetLevel() < 1.0f)
        return;
    ReportStepCompleted(StepName());
    _stage = EStage::Rag;
    ActivateCorrectTool();
}

void CleanCarMirrorsState::UpdateRagStage()
{
    ICarMirror* mirror = CurrentMirror();
    EaseBar(1.0f - mirror->GetDirtLevel());
    if (mirror->GetDirtLevel() > 0.0f)
        return;
    // Reported while the index still names this mirror; after the increment the name would belong
    // to the next one.
    ReportStepCompleted(StepName());
    if (_signalBus)
        _signalBus->Fire(Signals::CarMirrorCleanedSignal{});
    mirror->ForceCleanMirror();
    ++_currentMirrorIndex;
    // With a mirror left, the step goes back to Spray before the tool is activated, otherwise the
    // new mirror would start with the rag.
    if (ICarMirror* next = CurrentMirror()) {
        _stage = EStage::Spray;
        FrameElement(next, true);
        ActivateCorrectTool();
    }
}

void CleanCarMirrorsState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    CloseHint();
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    // Leaving sets full progress whatever share had been reached.
    Progress = 1.0f;
}

void CleanCarMirrorsState::Skip()
{
    if (TargetCar)
        for (ICarMirror* mirror : TargetCar->CarMirrors)
            mirror->ForceCleanMirror();
    FinishAtOnce();
}

} // namespace Detailing::DetailingStates
