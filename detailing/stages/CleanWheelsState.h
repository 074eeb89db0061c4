#pragma once
// The wheels stage: one wheel, picked at random among those taking part, goes through its
// steps: the fender game (only when the wheel has fender mud and its game), the rim-holes game,
// spraying the rim wet and brushing it clean; its rim then plays its completed effect and the
// stage ends. A car with no wheel taking part completes at once.
#include "detailing/stages/ADetailingState.h"

#include <string>
#include <vector>

namespace Cameras {
class CamerasManager;
class VirtualCameraCleaningCarElement;
} // namespace Cameras
namespace Cars::CarElements {
class CarWheel;
class CarWheelRim;
} // namespace Cars::CarElements
namespace Detailing::Tools {
class FenderCleaningMiniGame;
class RimHolesMiniGame;
class ToolsManager;
} // namespace Detailing::Tools
namespace Engine {
class Camera;
class SignalBus;
} // namespace Engine
namespace Tutorial {
class DetailingTutorialController;
class TutorialController;
} // namespace Tutorial
namespace UI {
class StageProgressPanel;
class UIManager;
} // namespace UI

namespace Detailing::DetailingStates {

class CleanWheelsState : public ADetailingState {
public:
    static constexpr float WheelDoneDirt = 0.05f;
    static constexpr float BrushStepDoneDirt = 0.1f;

    enum class EStage { BrushRimHoles = 0, BrushFender = 1, Spray = 2, Brush = 3 };

    void Inject(Engine::DiContainer& container) override;
    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override;

    void SetRim(int index);
    void PrepareState();

    // -- read by the HUD and tests
    EStage Stage() const { return _stage; }
    // The step's own bar, 0..1.
    float StepProgress() const { return _stepProgress; }
    // Holes cleaned of the rim's holes while the counter shows; -1 while hidden.
    int HolesCounter() const { return _holesCounter; }
    int HolesTotal() const;
    Cars::CarElements::CarWheel* CurrentWheel() const;
    const std::vector<Cars::CarElements::CarWheel*>& Wheels() const { return _wheels; }
    bool ShowingCompletedAnimation() const { return _showingCompletedAnimation; }
    Tools::RimHolesMiniGame* RimHolesGame() const { return _rimHolesMiniGame; }

private:
    Cars::CarElements::CarWheelRim* CurrentRim() const;
    Tools::FenderCleaningMiniGame* CurrentFenderGame() const;
    void ResetCameraOffsets();
    void GoTo(EStage next);
    void OnWheelCompleted();
    std::string StepName(EStage stage) const;
    void ReportStarted(EStage stage) const;
    void ReportCompleted(EStage stage) const;
    // The step's bar and the holes counter on the stage's progress panel.
    void ShowStepProgress(float progress, bool animate);
    void ShowHolesCounter(bool visible);

    std::vector<Cars::CarElements::CarWheel*> _wheels;
    int _current = 0;
    EStage _stage = EStage::BrushRimHoles;
    bool _showingCompletedAnimation = false;
    bool _brushStepReported = false;
    float _stepProgress = 0.0f;
    int _holesCounter = -1;
    Engine::Ref<Cameras::VirtualCameraCleaningCarElement> _virtualCameraCleaningCarElement;

    Tools::RimHolesMiniGame* _rimHolesMiniGame = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    Cameras::CamerasManager* _camerasManager = nullptr;
    Tools::ToolsManager* _toolsManager = nullptr;
    Tutorial::DetailingTutorialController* _detailingTutorialController = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    UI::UIManager* _uiManager = nullptr;
    UI::StageProgressPanel* _stageProgressPanel = nullptr;
};

} // namespace Detailing::DetailingStates
