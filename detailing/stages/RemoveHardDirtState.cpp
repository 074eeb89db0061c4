/*
 * Polishes a random pick of the car's hard-dirt patches in sequence. SetDirt points camera, tool
 * and panel at one patch, and OnUpdate watches its visibility until it is low enough. It then
 * starts the patch's finish effect, whose callback advances _current and calls SetDirt again or
 * ends the stage. While the effect plays, _showingCompletedAnimation holds OnUpdate back.
 */
#include "detailing/stages/RemoveHardDirtState.h"

#include "car/Car.h"
#include "car/elements/IHardDirt.h"
#include "core/cameras/VirtualCameraCleaningCarElement.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/signals/DetailingSignals.h"
#include "detailing/tools/HardDirtPolisher.h"
#include "detailing/tools/ToolsManager.h"
#include "core/input/InputManager.h"
#include "core/ui/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/DetailingTutorialController.h"
#include "ui/gameplay/StageProgressPanel.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

#include <string>

namespace Detailing::DetailingStates {

namespace {
// Zero-based: the first patch is "HardDirt0", though the panel shows it as 1.
std::string PatchName(int index) { return "HardDirt" + std::to_string(index); }
} // namespace

void RemoveHardDirtState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    _virtualCameraCleaningCarElement = ActivateElementCamera();
    if (_uiManager) {
        _stageProgressPanel = _uiManager->Show<UI::StageProgressPanel>();
        if (_stageProgressPanel)
            _stageProgressPanel->SetIcon(UI::EStageProgressToolIcon::Polisher);
    }
    _ring.Open(_uiManager, _inputManager);
    Progress = 0.0f;
    Completed = false;
    _current = 0;
    _showingCompletedAnimation = false;
    // The upper bound is exclusive, so this gives 2 or 3. Later code goes by the size of the
    // resulting list, not by n.
    const int n = Engine::Random::Range(2, 4);
    Cars::Car* car = TargetCar.get();
    _hardDirts = car ? Ravkit::Modules::Utils::ListExtensions::GetRandomMaxElements(car->HardDirts, n)
                     : std::vector<Cars::CarElements::IHardDirt*>{};
    // SetDirt would ignore index 0 on an empty list, but the tutorial call below reads front() and
    // needs at least one patch.
    if (_hardDirts.empty()) {
        // Nothing to polish: the stage is over before it starts.
        Engine::Log::Info("The car has no hard-dirt patches; the stage is complete", name());
        FinishAtOnce();
        return;
    }
    SetDirt(0);
    if (_detailingTutorialController)
        _detailingTutorialController->SetTutorial(Tutorial::ETutorial::HardDirtPolisher, _hardDirts.front()->Transform());
    UI::ToolsSkinsPanel::SelectedTool = Tools::EDetailingTool::Polisher;
}

void RemoveHardDirtState::SetDirt(int index)
{
    // This method is public, so an index outside the list is ignored and the current patch stays.
    if (index < 0 || index >= static_cast<int>(_hardDirts.size()))
        return;
    _current = index;
    _showingCompletedAnimation = false;
    Cars::CarElements::IHardDirt* dirt = _hardDirts[static_cast<std::size_t>(index)];
    if (_virtualCameraCleaningCarElement)
        _virtualCameraCleaningCarElement->SetTarget(dirt, true);
    if (_toolsManager)
        if (auto* polisher = dynamic_cast<Tools::HardDirtPolisher*>(_toolsManager->Activate(Tools::EToolController::HardDirtPolisher))) {
            polisher->TargetDirt = dirt;
            if (polisher->ToolVisuals()) {
                // The tool's visuals are moved far away from the car, so they do not linger at the
                // previous patch when a new one comes up.
                polisher->ToolVisuals()->SetForceTeleportNextFrame(true);
                polisher->ToolVisuals()->transform()->SetPosition(Engine::Vector3(9999.0f, 9999.0f, 9999.0f));
            }
        }
    if (_stageProgressPanel)
        _stageProgressPanel->SetElementsLeft(index + 1, static_cast<int>(_hardDirts.size()));
    _ring.Clear();
    ReportStageStarted(PatchName(index));
}

void RemoveHardDirtState::OnUpdate()
{
    ADetailingState::OnUpdate();
    if (_hardDirts.empty())
        return;
    // Counts finished patches only: with three patches it reads 0, then about 0.33, then about
    // 0.67. The part done on the current patch shows in the panel and the ring instead.
    Progress = static_cast<float>(_current) / static_cast<float>(_hardDirts.size());
    if (_current >= static_cast<int>(_hardDirts.size()) || _showingCompletedAnimation)
        return;
    Cars::CarElements::IHardDirt* dirt = _hardDirts[static_cast<std::size_t>(_current)];
    const float v = dirt->GetVisibility();
    if (_stageProgressPanel)
        _stageProgressPanel->SetProgress(1.0f - v, false);
    _ring.Update(1.0f - v, _showingCompletedAnimation);
    // At a visibility of 0.2 the panel shows 0.8 and polishing goes on; at 0.05 or less the patch
    // is done.
    if (v > DoneVisibility)
        return;
    // The polisher is put away during the effect; SetDirt activates it again for the next patch.
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    // Set before the effect starts, so the next frame, which still sees a low visibility, does not
    // start it twice. SetDirt can then clear it from the callback.
    _showingCompletedAnimation = true;
    _ring.Hide();
    // The patch's routine may end after the stage is gone: the handle says so.
    dirt->PlayCompleted([self = Engine::Ref<RemoveHardDirtState>(this)] {
        if (self)
            self->OnCompletedEffectFinished();
    });
}

void RemoveHardDirtState::OnCompletedEffectFinished()
{
    // The name depends on _current, so the report has to precede the increment. The signal is
    // fired for each patch, not once for the stage.
    ReportStageCompleted(PatchName(_current));
    if (_signalBus)
        _signalBus->Fire(Signals::HardDirtRemovedSignal{});
    ++_current;
    if (_current < static_cast<int>(_hardDirts.size())) {
        SetDirt(_current);
        return;
    }
    FinishAtOnce();
}

void RemoveHardDirtState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    if (_detailingTutorialController)
        _detailingTutorialController->Exit();
    if (_uiManager)
        _uiManager->Hide<UI::StageProgressPanel>();
    _ring.Close();
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    // Goes through all of the car's patches, not just the picked ones, so those the player was
    // never shown disappear too. StopCompleted ends an effect that may still be running.
    if (Cars::Car* car = TargetCar.get())
        for (Cars::CarElements::IHardDirt* dirt : car->HardDirts) {
            dirt->ForceClean();
            dirt->StopCompleted();
        }
}

void RemoveHardDirtState::Skip()
{
    // Cleans the picked patches only; OnLeaveState takes care of the others.
    for (Cars::CarElements::IHardDirt* dirt : _hardDirts)
        dirt->ForceClean();
    Completed = true;
    Progress = 1.0f;
}

} // namespace Detailing::DetailingStates
