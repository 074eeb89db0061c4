/*
 * Takes each picked scratch through three steps held in _stage: Reveal, Remove and Completed.
 * StartRemovingScratch prepares the body and ActivateCorrectTool matches tool, icon and tutorial
 * to the step. OnUpdate moves the steps on by the scratch's Visibility, which has to rise to 1
 * under the lamp and then fall to 0 under the pad. The finish effect's callback starts the next
 * scratch or ends the stage.
 */
#include "detailing/stages/RemoveScratchesSimpleState.h"

#include "car/Car.h"
#include "car/elements/CarExteriorBody.h"
#include "car/elements/CarPaintScratch.h"
#include "core/cameras/VirtualCameraCleaningCarElement.h"
#include "core/haptics/VibrationsManager.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/signals/DetailingSignals.h"
#include "core/ui/UIManager.h"
#include "detailing/tools/ExteriorScratchesLamp.h"
#include "detailing/tools/ExteriorScratchesPad.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/DetailingTutorialController.h"
#include "ui/gameplay/StageProgressPanel.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

namespace Detailing::DetailingStates {

using Cars::CarElements::CarPaintScratch;
using Tools::EToolController;

namespace {
// By the steps' values.
constexpr const char* StepNames[] = {"Reveal", "Remove", "Completed"};
} // namespace

// Returns null when _current lies outside the list, which covers an empty list as well; OnUpdate
// depends on this to do nothing then.
CarPaintScratch* RemoveScratchesSimpleState::CurrentScratch() const
{
    return _current >= 0 && _current < static_cast<int>(_scratches.size()) ? _scratches[static_cast<std::size_t>(_current)] : nullptr;
}

// Built from the current index and step, for example "Scratch0_Reveal", so it must be called
// before either of them changes.
std::string RemoveScratchesSimpleState::StepName() const
{
    return "Scratch" + std::to_string(_current) + "_" + StepNames[static_cast<int>(_stage)];
}

void RemoveScratchesSimpleState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    Progress = 0.0f;
    Completed = false;
    _current = 0;
    _showingCompletedAnimation = false;
    Cars::Car* car = TargetCar.get();
    // The integer range excludes its upper bound, so 2 or 3 scratches are asked for.
    _scratches = car ? Ravkit::Modules::Utils::ListExtensions::GetRandomMaxElements(car->CarPaintScratches, Engine::Random::Range(2, 4))
                     : std::vector<CarPaintScratch*>{};
    // Checked before the camera, ring and panel are opened, so a car without scratches shows none
    // of them.
    if (_scratches.empty()) {
        // Nothing to polish: the stage is over before it starts.
        Engine::Log::Info("The car has no paint scratches; the stage is complete", name());
        FinishAtOnce();
        return;
    }
    _virtualCameraCleaningCarElement = ActivateElementCamera();
    _ring.Open(_uiManager, _inputManager);
    _stageProgressPanel = _uiManager ? _uiManager->Show<UI::StageProgressPanel>() : nullptr;
    if (_stageProgressPanel)
        _stageProgressPanel->SetElementsLeftVisibility(true);
    UI::ToolsSkinsPanel::SelectedTool = Tools::EDetailingTool::Lamp;
    StartRemovingScratch(0);
}

void RemoveScratchesSimpleState::StartRemovingScratch(int index)
{
    if (index < 0 || index >= static_cast<int>(_scratches.size()))
        return;
    _stage = EStage::Reveal;
    // Has to be set before CurrentScratch is called, which looks the scratch up by this index.
    _current = index;
    _showingCompletedAnimation = false;
    CarPaintScratch* scratch = CurrentScratch();
    if (_virtualCameraCleaningCarElement)
        _virtualCameraCleaningCarElement->SetTarget(scratch, true);
    // The body shows this scratch only, as much as it has been found.
    scratch->Hide();
    // The mask is wiped before the new decal is painted; the other way round the wipe would take
    // the decal with it. Visibility starts at 0 and OnUpdate raises it as the scratch is found.
    if (Cars::CarElements::CarExteriorBody* body = scratch->TargetBodyElement()) {
        body->RestartScratchesMask();
        body->SetScratchesVisibility(0.0f);
    }
    scratch->PaintDecalOnBody();
    if (_stageProgressPanel) {
        _stageProgressPanel->SetElementsLeft(index + 1, static_cast<int>(_scratches.size()));
        _stageProgressPanel->SetProgress(0.0f, false);
    }
    ActivateCorrectTool();
}

// Expects _stage and _current to be set already, and is called again after each change of step.
void RemoveScratchesSimpleState::ActivateCorrectTool()
{
    CarPaintScratch* scratch = CurrentScratch();
    if (_toolsManager) {
        if (_stage == EStage::Reveal)
            _toolsManager->Activate(EToolController::ExteriorScratchesLamp);
        else if (_stage == EStage::Remove)
            _toolsManager->Activate(EToolController::ExteriorScratchesPad);
        else
            _toolsManager->DeActivateAll();
        // Both tools get the target whichever is active, so neither keeps pointing at the previous
        // scratch.
        if (auto* lamp = _toolsManager->Get<Tools::ExteriorScratchesLamp>(EToolController::ExteriorScratchesLamp))
            lamp->Target = scratch;
        if (auto* pad = _toolsManager->Get<Tools::ExteriorScratchesPad>(EToolController::ExteriorScratchesPad))
            pad->Target = scratch;
    }
    if (_stageProgressPanel)
        _stageProgressPanel->SetIcon(_stage == EStage::Remove ? UI::EStageProgressToolIcon::Polisher : UI::EStageProgressToolIcon::Light);
    _ring.Hide();
    if (_detailingTutorialController && scratch)
        _detailingTutorialController->SetTutorial(
            _stage == EStage::Remove ? Tutorial::ETutorial::ScratchesPolisher : Tutorial::ETutorial::ScratchesLamp, scratch->transform());
    // Completed is only the pause for the finish effect, not a step the player works on, so no
    // start is reported for it.
    if (_stage != EStage::Completed)
        ReportStageStarted(StepName());
}

void RemoveScratchesSimpleState::OnUpdate()
{
    ADetailingState::OnUpdate();
    CarPaintScratch* scratch = CurrentScratch();
    // Stops updates during the finish effect; without it a scratch still at 0 would be counted as
    // removed again in each frame.
    if (!scratch || _stage == EStage::Completed)
        return;
    const float v = scratch->Visibility;
    // The body's shader value follows the scratch in both steps, fading in under the lamp and out
    // under the pad.
    if (Cars::CarElements::CarExteriorBody* body = scratch->TargetBodyElement())
        body->SetScratchesVisibility(v);
    if (_stage == EStage::Reveal) {
        if (v < 1.0f)
            return;
        // Reported while _stage is still Reveal, so the name refers to the step just finished.
        ReportStageCompleted(StepName());
        if (_vibrationsManager)
            _vibrationsManager->Light();
        _stage = EStage::Remove;
        ActivateCorrectTool();
        // Removal is measured from the next update on, after the pad has taken over.
        return;
    }
    // A visibility of 0.3 fills the panel and the ring to 0.7.
    if (_stageProgressPanel)
        _stageProgressPanel->SetProgress(1.0f - v, false);
    _ring.Update(1.0f - v, _showingCompletedAnimation);
    if (v <= 0.0f)
        OnScratchRemoved(*scratch);
}

void RemoveScratchesSimpleState::OnScratchRemoved(CarPaintScratch& scratch)
{
    if (_vibrationsManager)
        _vibrationsManager->Light();
    // Comes before the change of _stage, so the report carries the Remove step's name.
    ReportStageCompleted(StepName());
    if (_signalBus)
        _signalBus->Fire(Signals::ScratchRemovedSignal{});
    _stage = EStage::Completed;
    // With the step at Completed this puts all tools away while the effect plays.
    ActivateCorrectTool();
    _ring.Hide();
    _showingCompletedAnimation = true;
    // The scratch's routine may end after the stage is gone: the handle says so.
    scratch.PlayCompleted([self = Engine::Ref<RemoveScratchesSimpleState>(this)] {
        if (self)
            self->OnCompletedEffectFinished();
    });
}

void RemoveScratchesSimpleState::OnCompletedEffectFinished()
{
    _showingCompletedAnimation = false;
    if (_vibrationsManager)
        _vibrationsManager->Light();
    // The next index is tested before it is stored, so after the last scratch _current still
    // points at a valid one. With three scratches and _current at 2, 3 is out of range and the
    // stage finishes.
    if (_current + 1 < static_cast<int>(_scratches.size())) {
        StartRemovingScratch(_current + 1);
        return;
    }
    FinishAtOnce();
}

void RemoveScratchesSimpleState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    if (_detailingTutorialController)
        _detailingTutorialController->Exit();
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    _ring.Close();
    if (_uiManager)
        _uiManager->Hide<UI::StageProgressPanel>();
    _stageProgressPanel = nullptr;
    // Running effects are stopped, then each picked scratch is hidden and its body's mask wiped,
    // so no half-polished mark remains whether the stage was finished, skipped or left early.
    for (CarPaintScratch* scratch : _scratches) {
        scratch->StopCompleted();
        scratch->Hide();
        if (Cars::CarElements::CarExteriorBody* body = scratch->TargetBodyElement()) {
            body->RestartScratchesMask();
            body->SetScratchesVisibility(0.0f);
        }
    }
}

void RemoveScratchesSimpleState::Skip()
{
    // Only the result is set here; the scratches themselves are cleared in OnLeaveState.
    Completed = true;
    Progress = 1.0f;
}

} // namespace Detailing::DetailingStates
