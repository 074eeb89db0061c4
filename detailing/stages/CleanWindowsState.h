#pragma once
// The windows stage: up to three random windows of the car, each under the element camera,
// first wetted with the window spray, then wiped with the window cloth, each step confirmed
// with the continue button once its share is reached. Windows that were broken at the start
// of the job are passed over; every other window is clean from the start, and all are clean
// when the stage is left. A car without windows completes at once.
#include "detailing/stages/AElementCleaningState.h"

#include <string>
#include <vector>

namespace Cars::CarElements {
class ICarWindow;
}

namespace Detailing::DetailingStates {

class CleanWindowsState : public AElementCleaningState {
public:
    enum class EWindowCleaningStage { Spray = 0, Rug = 1 };

    static constexpr int MaxWindows = 3;
    static constexpr float SprayThreshold = 0.95f;
    static constexpr float RugTreshold = 0.9f;

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    // -- read by tests
    EWindowCleaningStage Stage() const { return _stage; }
    const std::vector<Cars::CarElements::ICarWindow*>& Windows() const { return _windows; }
    int CurrentWindowIndex() const { return _currentWindowIndex; }
    Cars::CarElements::ICarWindow* CurrentWindow() const;

private:
    void StartWindowCleaning();
    void MoveToNextWindow();
    void ActivateCorrectTool();
    void UpdateUi();
    void UpdateSprayStage();
    void UpdateRugStage();
    void OfferContinue(float share, float threshold, void (CleanWindowsState::*confirm)());
    void SprayConfirmed();
    void RugConfirmed();
    std::string StepName() const;

    std::vector<Cars::CarElements::ICarWindow*> _windows;
    int _currentWindowIndex = 0;
    EWindowCleaningStage _stage = EWindowCleaningStage::Spray;
};

} // namespace Detailing::DetailingStates
