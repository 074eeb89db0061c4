#pragma once
// What the stages that frame one car element at a time with the element camera share: their
// collaborators and the reports of each element's step to the tutorial.
#include "detailing/stages/ADetailingState.h"

#include <string>

namespace Cameras {
class CamerasManager;
class VirtualCameraCleaningCarElement;
} // namespace Cameras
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
}
namespace Tutorial {
class DetailingTutorialController;
class TutorialController;
} // namespace Tutorial
namespace UI {
class UIManager;
}

namespace Detailing::DetailingStates {

class AElementDetailingState : public ADetailingState {
public:
    void Inject(Engine::DiContainer& container) override;

protected:
    // The element camera, raised; none without a cameras manager.
    Cameras::VirtualCameraCleaningCarElement* ActivateElementCamera();
    void ReportStageStarted(const std::string& name) const;
    void ReportStageCompleted(const std::string& name) const;

    Cameras::CamerasManager* _camerasManager = nullptr;
    Tools::ToolsManager* _toolsManager = nullptr;
    Core::UserInput::InputManager* _inputManager = nullptr;
    Core::VibrationsManager* _vibrationsManager = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Tutorial::DetailingTutorialController* _detailingTutorialController = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
};

} // namespace Detailing::DetailingStates
