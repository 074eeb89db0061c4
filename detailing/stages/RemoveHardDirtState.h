#pragma once
// The hard-dirt stage: two or three of the car's mud patches, picked at random, are polished
// away one after another, each framed by the element camera; a patch is done at 5 % left and
// plays its finish effect before the next one comes up. Leaving the stage takes every patch off.
#include "detailing/stages/AElementDetailingState.h"
#include "detailing/stages/FingerProgressRing.h"
#include "engine/core/Object.h"

#include <vector>

namespace Cars::CarElements {
class IHardDirt;
}
namespace UI {
class StageProgressPanel;
}

namespace Detailing::DetailingStates {

class RemoveHardDirtState : public AElementDetailingState {
public:
    static constexpr float DoneVisibility = 0.05f;

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    void SetDirt(int index);

    // -- read by tests and the scripted player
    const std::vector<Cars::CarElements::IHardDirt*>& HardDirts() const { return _hardDirts; }
    int Current() const { return _current; }
    bool ShowingCompletedAnimation() const { return _showingCompletedAnimation; }

private:
    void OnCompletedEffectFinished();

    std::vector<Cars::CarElements::IHardDirt*> _hardDirts;
    int _current = 0;
    bool _showingCompletedAnimation = false;
    Cameras::VirtualCameraCleaningCarElement* _virtualCameraCleaningCarElement = nullptr;
    Engine::Ref<UI::StageProgressPanel> _stageProgressPanel;
    FingerProgressRing _ring;
};

} // namespace Detailing::DetailingStates
