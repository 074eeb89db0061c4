#pragma once
// What the interior stages share: their collaborators, the touch ray into the car, the hold
// sound that loops while a press-and-hold is on an element, the previous/next buttons'
// angles for a rig of interior views and the stage progress panel under the top bar.
#include "detailing/stages/ADetailingState.h"
#include "detailing/tools/sfx/ToolsSFXCategory.h"
#include "engine/core/Object.h"
#include "ui/gameplay/EStageProgressToolIcon.h"

#include <string>

namespace Cameras {
class CamerasManager;
class VirtualCameraMultipleCameras;
} // namespace Cameras
namespace Career {
class GarageController;
}
namespace Core {
class VibrationsManager;
}
namespace Core::UserInput {
class InputManager;
}
namespace Detailing::Tools {
class ToolsManager;
class ToolsSFXCollection;
} // namespace Detailing::Tools
namespace Engine {
class AudioSource;
class Camera;
class SignalBus;
class Transform;
class VirtualCamera;
} // namespace Engine
namespace Tutorial {
class DetailingTutorialController;
class TutorialController;
} // namespace Tutorial
namespace UI {
class StageProgressPanel;
class TouchOperationController;
class UIManager;
} // namespace UI

namespace Detailing::DetailingStates {

class AInteriorDetailingState : public ADetailingState {
public:
    void Inject(Engine::DiContainer& container) override;
    // The sound that loops while the finger holds on an element (scene settings).
    void SetHoldSound(Engine::AudioSource* source, Tools::ToolsSFXCategory category);

    // Degrees between two views' forward directions; 0 when either has no length.
    static float AngleBetween(const Engine::VirtualCamera* a, const Engine::VirtualCamera* b);

protected:
    // The transform the ray from the main camera through the finger meets on the layers, or
    // none while nothing is touched.
    Engine::Transform* TouchedTransform(int layerMask, float length) const;
    // Loops a random take of the category while holding; silent otherwise.
    void UpdateHoldSound(bool holding);
    void UpdateNextPreviousButtons(Cameras::VirtualCameraMultipleCameras* rig) const;
    // The previous/next buttons' answer: the rig's next or previous view, the angles anew.
    void TurnInteriorView(Cameras::VirtualCameraMultipleCameras* rig, bool next) const;
    void ReportStageStarted(const std::string& name) const;
    void ReportStageCompleted(const std::string& name) const;

    // The stage progress panel, shown through the UI manager on entry and hidden on leave; the
    // setters do nothing while it is not shown (no UI manager, or the panel failed to load).
    void ShowStageProgressPanel();
    void HideStageProgressPanel();
    void SetStageProgressIcon(UI::EStageProgressToolIcon tool) const;
    void SetStageProgressCounter(int current, int max) const;
    void SetStageProgressFill(float t, bool animate) const;
    // A car without anything of the kind to clean completes the stage at once, said in the log.
    void CompleteWithNothingToClean(const std::string& what);
    // What a cleaning stage undoes on leave: the hint closed, the tools put away, the progress
    // panel hidden and the stage's routines stopped.
    void CloseCleaningStage();
    // The cleaned share for a remaining share; a negative one is not measured yet and shows as
    // nothing done rather than a full bar.
    static float CleanedShare(float remaining) { return remaining < 0.0f ? 0.0f : 1.0f - remaining; }

    Cameras::CamerasManager* _camerasManager = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    UI::TouchOperationController* _touchOperationController = nullptr;
    Core::UserInput::InputManager* _inputManager = nullptr;
    Tutorial::DetailingTutorialController* _detailingTutorialController = nullptr;
    Tutorial::TutorialController* _tutorialController = nullptr;
    Tools::ToolsManager* _toolsManager = nullptr;
    Career::GarageController* _garageController = nullptr;
    Core::VibrationsManager* _vibrationsManager = nullptr;

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<UI::StageProgressPanel> _stageProgressPanel;
    Tools::ToolsSFXCategory _toolsSfxCategory = Tools::ToolsSFXCategory::VacuumConstant;
    Tools::ToolsSFXCollection* _toolsSfxCollection = nullptr;
};

} // namespace Detailing::DetailingStates
