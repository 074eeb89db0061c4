#pragma once
// Base of every detailing stage: a scene behaviour under the detailing state's object and a
// state of its stage machine. The driver hands it the job's car and job before entering it,
// reads Progress for the stage strip and moves on in the same update once Completed is set.
// Every stage gets a continue button and an automatic skip, both off unless its settings
// switch them on.
#include "core/fsm/IState.h"
#include "detailing/stages/DetailingAutoSkip.h"
#include "detailing/stages/DetailingContinueButton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <optional>

namespace Career {
class GameJob;
} // namespace Career
namespace Cars {
class Car;
} // namespace Cars
namespace Detailing {
class DetailingSkipController;
} // namespace Detailing

namespace Detailing::DetailingStates {

class ADetailingState : public Engine::Component, public Core::FSM::IState, public Engine::IInjectable {
public:
    Engine::Ref<Cars::Car> TargetCar;
    std::shared_ptr<Career::GameJob> TargetGameJob;
    bool Completed = false;
    float Progress = 0.0f; // 0..1

    void Inject(Engine::DiContainer& container) override;
    // The stage's scene settings.
    void SetContinueButtonBehaviourSettings(DetailingContinueButtonBehaviourSettings settings)
    {
        _detailingContinueButtonBehaviourSettings = settings;
    }
    void SetAutoSkipBehaviourSettings(DetailingAutoSkipBehaviourSettings settings) { _detailingAutoSkipBehaviourSettings = settings; }

    // Stages call the base step first.
    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    // Finishes the stage at once.
    virtual void Skip() = 0;

protected:
    void FinishAtOnce()
    {
        Progress = 1.0f;
        Completed = true;
    }

    DetailingSkipController* _detailingSkipController = nullptr;
    DetailingContinueButtonBehaviourSettings _detailingContinueButtonBehaviourSettings;
    DetailingAutoSkipBehaviourSettings _detailingAutoSkipBehaviourSettings;

private:
    std::optional<DetailingContinueButton> _detailingContinueButton;
    std::optional<DetailingAutoSkip> _detailingAutoSkip;
};

} // namespace Detailing::DetailingStates
