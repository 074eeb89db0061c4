#pragma once
// The seats stage: one seat drops onto the garage's seat spot, framed by its camera, and is
// foamed, scrubbed, vacuumed dry and, where it is damaged, sanded and spray-painted; each step
// ends with the continue button once its threshold is reached. The buttons turn the seat in
// 45-degree steps, and it turns by itself when the side in view is done. On leave every seat is
// clean and back at its place in the car, still taken out.
#include "detailing/stages/AInteriorDetailingState.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

namespace Cameras {
class VirtualCameraCleaningInteriorElement;
}
namespace Cars::CarElements {
class ICarInteriorElementSeat;
}
namespace Cars::Coverage {
class IMasksRatioOnScreenCalculator;
}
namespace Core::Signals {
class ChangeDetailingCameraViewSignal;
}

namespace Detailing::DetailingStates {

class CleanSeatsState : public AInteriorDetailingState {
public:
    static constexpr float Tolerance = 0.05f;
    static constexpr float DamageTolerance = 0.01f;
    static constexpr float FoamThreshold = 0.95f;
    static constexpr float RotateAngle = 45.0f;
    static constexpr float TurnSeconds = 0.2f;
    static constexpr float ManualTurnHoldSeconds = 30.0f;
    static constexpr float DropHeight = 5.0f;
    static constexpr float DropSeconds = 0.5f;

    enum class EState { AnimatingIn = 0, Cleaning = 1, AnimatingOut = 2, Done = 3 };
    enum class ECleaningStage { Foam = 0, Pad = 1, VacuumWater = 2, Sandpaper = 3, Paint = 4 };

    void Inject(Engine::DiContainer& container) override;
    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    void OnCalculated(float ratio);
    void OnChangeDetailingCameraView(const Core::Signals::ChangeDetailingCameraViewSignal& signal);

    // -- read by tests
    EState State() const { return _state; }
    ECleaningStage Stage() const { return _cleaningStage; }
    Cars::CarElements::ICarInteriorElementSeat* CurrentSeat() const;
    float AutoRotationSum() const { return _autoRotationSum; }
    bool AllowAutoMove() const { return _allowAutoMove; }

private:
    void PrepareElements();
    Engine::Vector3 GetElementDesiredPosition(Cars::CarElements::ICarInteriorElementSeat& seat) const;
    void ActivateCorrectTool();
    void SetAllCalculations(Cars::CarElements::ICarInteriorElementSeat& seat, bool active) const;
    void RotateSeat(float angle);
    void ResetRotation();
    void TurnTo(const Engine::Quaternion& rotation);
    Engine::Routine Co_InitializeElement();
    Engine::Routine Co_AnimateIn(Cars::CarElements::ICarInteriorElementSeat& seat);
    Engine::Routine Co_AnimateElementOut(Cars::CarElements::ICarInteriorElementSeat& seat);
    Engine::Routine Co_ElementCleaned();
    void CompleteStep(ECleaningStage next);
    std::string StepName() const;

    Cars::Coverage::IMasksRatioOnScreenCalculator* _masksRatioOnScreenCalculator = nullptr;
    std::vector<Cars::CarElements::ICarInteriorElementSeat*> _seats;
    int _currentElement = 0;
    Engine::Ref<Engine::Transform> _carSeatCleaningPosition;
    Engine::Ref<Cameras::VirtualCameraCleaningInteriorElement> _cleaningInteriorElementCamera;
    EState _state = EState::AnimatingIn;
    ECleaningStage _cleaningStage = ECleaningStage::Foam;
    bool _allowAutoMove = true;
    float _manualCameraChangedTimer = 0.0f;
    float _autoRotationSum = 0.0f;
    bool _blockCameraRotation = false;
    float _offeredDamageMaskRatio = 0.0f;
};

} // namespace Detailing::DetailingStates
