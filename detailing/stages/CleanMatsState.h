#pragma once
// The mats stage: one floor mat drops onto the garage's mat spot and is foamed, scrubbed and
// rinsed, each step ending with the continue button once its coverage is reached; then it is
// lifted away. On leave every mat is clean and back at its place in the car, still taken out.
#include "detailing/stages/AInteriorDetailingState.h"

#include <string>
#include <vector>

namespace Cameras {
class VirtualCameraCleaningCarMats;
}
namespace Cars::CarElements {
class ICarInteriorElementMat;
}

namespace Detailing::DetailingStates {

class CleanMatsState : public AInteriorDetailingState {
public:
    static constexpr float FoamStageThreshold = 0.989f;
    static constexpr float CleanThreshold = 0.02f;
    static constexpr float DropHeight = 5.0f;
    static constexpr float DropSeconds = 0.5f;
    static constexpr float MaxYaw = 45.0f;

    enum class EState { AnimatingIn = 0, Cleaning = 1, AnimatingOut = 2, Done = 3 };
    enum class ECleaningStage { Foam = 0, Cleaning = 1, Rinse = 2 };

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    // -- read by tests
    EState State() const { return _state; }
    ECleaningStage Stage() const { return _stage; }
    float ToolProgress() const { return _toolProgress; }
    Cars::CarElements::ICarInteriorElementMat* CurrentMat() const;

private:
    void PrepareMats();
    void ActivateCorrectTool();
    Engine::Routine Co_InitializeElement();
    Engine::Routine Co_AnimateIn(Cars::CarElements::ICarInteriorElementMat* element);
    Engine::Routine Co_AnimateElementOut(Cars::CarElements::ICarInteriorElementMat* element);
    Engine::Routine Co_CarMatCleaned();
    void FoamStepCompleted();
    void CleaningStageCompleted();
    void RinseStageCompleted();
    void FinishStep(ECleaningStage next);
    std::string StepName() const;

    Engine::Ref<Engine::Transform> _carMatsCleaningPosition;
    Engine::Ref<Cameras::VirtualCameraCleaningCarMats> _cleaningCarMatsCamera;
    std::vector<Cars::CarElements::ICarInteriorElementMat*> _mats;
    int _currentMat = 0;
    EState _state = EState::AnimatingIn;
    ECleaningStage _stage = ECleaningStage::Foam;
    float _toolProgress = 0.0f;
};

} // namespace Detailing::DetailingStates
