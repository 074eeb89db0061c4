#pragma once
// The interior elements stage: the surfaces cleaned in place (dashboard, steering wheel) are
// taken one after the other from their own cameras and foamed, brushed and wiped, each step
// ending with the continue button once its threshold is reached.
#include "detailing/stages/AInteriorDetailingState.h"

#include <vector>

namespace Cameras {
class VirtualCameraInteriorGenericElement;
}
namespace Cars::CarElements {
class ICarInteriorGenericElement;
}

namespace Detailing::DetailingStates {

class CleanInteriorElementsState : public AInteriorDetailingState {
public:
    static constexpr float FoamThreshold = 0.73f;
    static constexpr float CleanThreshold = 0.27f;

    enum class EState { Cleaning = 0, Complete = 1 };
    enum class ECleaningState { Foam = 0, Brush = 1, Rug = 2 };

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    // -- read by tests
    int CurrentElement() const { return _currentElement; }
    ECleaningState CleaningState() const { return _cleaningState; }

private:
    void PrepareElements();
    void StartElement();
    void ActivateCorrectTool();
    void FoamStageCompleted();
    void BrushStageCompleted();
    void RugStageCompleted();
    Cars::CarElements::ICarInteriorGenericElement* Current() const;

    Engine::Ref<Cameras::VirtualCameraInteriorGenericElement> _interiorGenericElementCamera;
    std::vector<Cars::CarElements::ICarInteriorGenericElement*> _elements;
    int _currentElement = 0;
    EState _state = EState::Cleaning;
    ECleaningState _cleaningState = ECleaningState::Foam;
};

} // namespace Detailing::DetailingStates
