#pragma once
// The exterior stages that treat the whole body with one tool while the view tours the car's
// fixed camera positions: progress is the car-wide coverage, the tour moves on by itself when
// the current view is covered well enough (until one full round is done, and not for 30 s
// after the player picked a view), and previous/next buttons choose views. The stages never
// complete by themselves: the base's continue button or auto-skip does.
#include "car/Car.h"
#include "core/cameras/VirtualCameraDetailing.h"
#include "detailing/tools/ADetailingTool.h"
#include "detailing/stages/ADetailingState.h"
#include "detailing/tools/EDetailingTool.h"
#include "detailing/tools/EToolController.h"
#include "tutorial/ETutorial.h"

namespace Cameras {
class CamerasManager;
} // namespace Cameras
namespace Cars::Coverage {
class IMasksRatioOnScreenCalculator;
} // namespace Cars::Coverage
namespace Core::Signals {
class ChangeDetailingCameraViewSignal;
} // namespace Core::Signals
namespace Detailing::Tools {
class ToolsManager;
} // namespace Detailing::Tools
namespace Engine {
class SignalBus;
} // namespace Engine
namespace Tutorial {
class DetailingTutorialController;
} // namespace Tutorial
namespace UI {
class UIManager;
} // namespace UI

namespace Detailing::DetailingStates {

class ACameraTourExteriorState : public ADetailingState {
public:
    static constexpr float ManualCameraChangeHoldSeconds = 30.0f;

    void Inject(Engine::DiContainer& container) override;

    void OnEnterState(Core::FSM::IState* previous) override;
    void OnLeaveState(Core::FSM::IState* next) override;
    void OnUpdate() override;
    void Skip() override { FinishAtOnce(); }

    // The on-screen share done in the current view, about once a second.
    void OnCalculated(float newRatio);
    void OnChangeDetailingCameraView(const Core::Signals::ChangeDetailingCameraViewSignal& signal);
    void UpdateNextPreviousButtons();

    // -- read by tests
    bool AllowAutoMove() const { return _allowAutoMove; }
    float ManualCameraChangedTimer() const { return _manualCameraChangedTimer; }
    int InitialCameraIndex() const { return _initialCameraIndex; }
    Cameras::VirtualCameraDetailing* CameraRig() const { return _cameraDetailing.get(); }

protected:
    struct StageSettings {
        Tools::EToolController Tool;
        Tools::EDetailingTool SelectedTool;
        Tutorial::ETutorial Hint;
        float AutoMoveThreshold;
        bool LeanTowardInput; // the view follows where the player sprays
        bool ShowsProtectionFoil;
    };
    virtual StageSettings Settings() const = 0;
    // The stage's camera rig, activated through the cameras manager.
    virtual Cameras::VirtualCameraDetailing* ActivateCameraRig(Cameras::CamerasManager& camerasManager) = 0;
    virtual const Cars::Car::CameraList& CarCameras(const Cars::Car& car) const = 0;
    virtual void SetMeasurement(Cars::Car& car, bool active) = 0;
    // This frame's progress; may answer the current one when there is nothing new.
    virtual float MeasureProgress(Cars::Car& car) = 0;
    // After the tool is active, and when the stage is left (after the shared leave steps).
    virtual void OnToolActivated(Tools::ADetailingTool& /*tool*/) {}
    virtual void OnStageLeft(Cars::Car& /*car*/) {}

    Engine::SignalBus* _signalBus = nullptr;

private:
    Cameras::CamerasManager* _camerasManager = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Tools::ToolsManager* _toolsManager = nullptr;
    Cars::Coverage::IMasksRatioOnScreenCalculator* _masksRatioOnScreenCalculator = nullptr;
    Tutorial::DetailingTutorialController* _detailingTutorialController = nullptr;

    Engine::Ref<Cameras::VirtualCameraDetailing> _cameraDetailing;
    Engine::Ref<Tools::ADetailingTool> _tool;
    bool _allowAutoMove = true;
    float _manualCameraChangedTimer = 0.0f;
    int _initialCameraIndex = 0;
};

} // namespace Detailing::DetailingStates
