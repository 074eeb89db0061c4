#pragma once
// The lamps stage: every main lamp in turn under the element camera, first wetted with the lamp
// spray, then polished clear with the lamp polisher. A car without lamps completes at once.
#include "detailing/stages/AElementCleaningState.h"

#include <string>
#include <vector>

namespace Cars::CarElements {
class ICarCleanableLight;
}

namespace Detailing::DetailingStates {

class CleanCarLightsState : public AElementCleaningState {
public:
    enum class EStage { Spray = 0, Polisher = 1 };

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    // -- read by tests
    EStage Stage() const { return _stage; }
    int CurrentLightIndex() const { return _currentLightIndex; }
    Cars::CarElements::ICarCleanableLight* CurrentLight() const;

private:
    void ActivateCorrectTool();
    void UpdateUi();
    void UpdateSpray();
    void UpdatePolisher();
    std::string StepName() const;

    std::vector<Cars::CarElements::ICarCleanableLight*> _lights;
    int _currentLightIndex = 0;
    EStage _stage = EStage::Spray;
};

} // namespace Detailing::DetailingStates
