/*
 * Resolves the collaborators that stages framing one element at a time work with, and wraps the
 * camera activation and the tutorial reports in null checks. Derived stages use the resolved
 * pointers directly, so they have to check them too.
 */
#include "detailing/stages/AElementDetailingState.h"

#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraCleaningCarElement.h"
#include "core/haptics/VibrationsManager.h"
#include "core/input/InputManager.h"
#include "core/ui/UIManager.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/DetailingTutorialController.h"
#include "tutorial/TutorialController.h"

namespace Detailing::DetailingStates {

void AElementDetailingState::Inject(Engine::DiContainer& container)
{
    ADetailingState::Inject(container);
    _camerasManager = container.TryResolve<Cameras::CamerasManager>();
    _toolsManager = container.TryResolve<Tools::ToolsManager>();
    _inputManager = container.TryResolve<Core::UserInput::InputManager>();
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
    _uiManager = container.TryResolve<UI::UIManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _detailingTutorialController = container.TryResolve<Tutorial::DetailingTutorialController>();
    _tutorialController = container.TryResolve<Tutorial::TutorialController>();
}

// The camera is not remembered here; the calling stage keeps the pointer if it wants to aim it
// later.
Cameras::VirtualCameraCleaningCarElement* AElementDetailingState::ActivateElementCamera()
{
    return _camerasManager ? _camerasManager->ActivateCamera<Cameras::VirtualCameraCleaningCarElement>() : nullptr;
}

// The name is passed on unchanged, so a start and its matching completion should use the same one.
// Without a tutorial controller both reports are dropped silently.
void AElementDetailingState::ReportStageStarted(const std::string& name) const
{
    if (_tutorialController)
        _tutorialController->HandleDetailingStageStarted(name);
}

void AElementDetailingState::ReportStageCompleted(const std::string& name) const
{
    if (_tutorialController)
        _tutorialController->HandleDetailingStageCompleted(name);
}

} // namespace Detailing::DetailingStates
