#pragma once
// The mirrors stage: every side mirror in turn under the element camera, first wetted with the
// mirror spray, then wiped clean with the rag. A car without mirrors completes at once.
#include "detailing/stages/AElementCleaningState.h"

#include <string>
#include <vector>

namespace Cars::CarElements {
class ICarMirror;
}

namespace Detailing::DetailingStates {

class CleanCarMirrorsState : public AElementCleaningState {
public:
    enum class EStage { Spray = 0, Rag = 1 };

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    // -- read by tests
    EStage Stage() const { return _stage; }
    int CurrentMirrorIndex() const { return _currentMirrorIndex; }
    Cars::CarElements::ICarMirror* CurrentMirror() const;

private:
    void ActivateCorrectTool();
    void UpdateUi();
    void UpdateSprayStage();
    void UpdateRagStage();
    std::string StepName() const;

    std::vector<Cars::CarElements::ICarMirror*> _mirrors;
    int _currentMirrorIndex = 0;
    EStage _stage = EStage::Spray;
};

} // namespace Detailing::DetailingStates
