#pragma once
// The simpler scratch stage: two or three of the car's scratches, picked at random, are first
// found with the lamp and then rubbed away with the scratch pad, one after another, each framed
// by the element camera. The job's stage map plays the repaint stage instead; a dev run can
// choose this one.
#include "detailing/stages/AElementDetailingState.h"
#include "detailing/stages/FingerProgressRing.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Cars::CarElements {
class CarPaintScratch;
}
namespace UI {
class StageProgressPanel;
}

namespace Detailing::DetailingStates {

class RemoveScratchesSimpleState : public AElementDetailingState {
public:
    enum class EStage { Reveal = 0, Remove = 1, Completed = 2 };

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    void StartRemovingScratch(int index);
    void ActivateCorrectTool();

    // -- read by tests and the scripted player
    EStage Stage() const { return _stage; }
    int Current() const { return _current; }
    const std::vector<Cars::CarElements::CarPaintScratch*>& Scratches() const { return _scratches; }
    Cars::CarElements::CarPaintScratch* CurrentScratch() const;
    bool ShowingCompletedAnimation() const { return _showingCompletedAnimation; }

private:
    void OnScratchRemoved(Cars::CarElements::CarPaintScratch& scratch);
    void OnCompletedEffectFinished();
    std::string StepName() const;

    EStage _stage = EStage::Reveal;
    std::vector<Cars::CarElements::CarPaintScratch*> _scratches;
    int _current = 0;
    bool _showingCompletedAnimation = false;
    Cameras::VirtualCameraCleaningCarElement* _virtualCameraCleaningCarElement = nullptr;
    Engine::Ref<UI::StageProgressPanel> _stageProgressPanel;
    FingerProgressRing _ring;
};

} // namespace Detailing::DetailingStates
