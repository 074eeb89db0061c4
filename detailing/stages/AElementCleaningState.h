#pragma once
// What the stages that work the car's elements one by one under the element camera share:
// their collaborators, the camera, the hint and the tutorial reports, and the values the
// stage HUD shows (element counter, the step's tool and its eased bar).
#include "detailing/stages/ADetailingState.h"
#include "detailing/tools/EDetailingTool.h"
#include "tutorial/ETutorial.h"

#include <string>

namespace Cameras {
class CamerasManager;
class VirtualCameraCleaningCarElement;
} // namespace Cameras
namespace Cars::CarElements {
class ICarElementCameraTarget;
}
namespace Core {
class VibrationsManager;
}
namespace Core::UserInput {
class InputManager;
}
namespace Detailing::Tools {
class ToolsManager;
}
namespace Engine {
class SignalBus;
class Transform;
} // namespace Engine
namespace Tutorial {
class DetailingTutorialController;
class TutorialController;
} // namespace Tutorial
namespace UI {
class TouchOperationController;
}

namespace Detailing::DetailingStates {

class AElementCleaningState : public ADetailingState {
public:
    static constexpr float BarEaseSpeed = 8.0f;

    void Inject(Engine::DiContainer& container) override;

    // -- what the stage HUD shows
    int ElementNumber() const { return _elementNumber; }
    int ElementCount() const { return _elementCount; }
    Tools::EDetailingTool StepTool() const { return _stepTool; }
    float Bar() const { return _bar; }
    float BarTarget() const { return _barTarget; }

protected:
    // The element camera raised, or none without the rig.
    Cameras::VirtualCameraCleaningCarElement* ActivateElementCamera();
    void FrameElement(Cars::CarElements::ICarElementCameraTarget* element, bool lerp);
    void SetHint(Tutorial::ETutorial hint, Engine::Transform* target);
    void CloseHint();
    void ReportStepStarted(const std::string& name) const;
    void ReportStepCompleted(const std::string& name) const;
    void ShowCounter(int index, int count, Tools::EDetailingTool tool);
    // The step's bar eases toward the value every frame.
    void EaseBar(float target);

    Cameras::CamerasManager* _camerasManager = nullptr;
    Cameras::VirtualCameraCleaningCarElement* _elementCamera = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Tools::ToolsManager* _toolsManager = nullptr;
    Tutorial::DetailingTutorialController* _detailingTutorialController = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
    Core::VibrationsManager* _vibrationsManager = nullptr;
    Core::UserInput::InputManager* _inputManager = nullptr;
    UI::TouchOperationController* _touchOperationController = nullptr;

private:
    int _elementNumber = 0;
    int _elementCount = 0;
    Tools::EDetailingTool _stepTool = Tools::EDetailingTool::Spray;
    float _bar = 0.0f;
    float _barTarget = 0.0f;
};

} // namespace Detailing::DetailingStates
