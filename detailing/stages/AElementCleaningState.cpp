/*
 * Gives element-by-element stages thin, null-checked access to the element camera, the hints and
 * the tutorial, and keeps the values their HUD reads. A derived stage raises the camera once, then
 * frames elements, reports steps and updates the counter and bar through these helpers.
 */
#include "detailing/stages/AElementCleaningState.h"

#include "core/cameras/CamerasManager.h"
#include "core/cameras/VirtualCameraCleaningCarElement.h"
#include "core/haptics/VibrationsManager.h"
#include "core/input/InputManager.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/DetailingTutorialController.h"
#include "tutorial/TutorialController.h"
#include "ui/gameplay/TouchOperationController.h"

#include <algorithm>

namespace Detailing::DetailingStates {

void AElementCleaningState::Inject(Engine::DiContainer& container)
{
    ADetailingState::Inject(container);
    _camerasManager = container.TryResolve<Cameras::CamerasManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _toolsManager = container.TryResolve<Tools::ToolsManager>();
    _detailingTutorialController = container.TryResolve<Tutorial::DetailingTutorialController>();
    _tutorialController = container.TryResolve<Tutorial::TutorialController>();
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
    _inputManager = container.TryResolve<Core::UserInput::InputManager>();
    _touchOperationController = container.TryResolve<UI::TouchOperationController>();
}

// Remembers the camera for FrameElement, which does nothing until this has returned one.
Cameras::VirtualCameraCleaningCarElement* AElementCleaningState::ActivateElementCamera()
{
    _elementCamera = _camerasManager ? _camerasManager->ActivateCamera<Cameras::VirtualCameraCleaningCarElement>() : nullptr;
    return _elementCamera;
}

void AElementCleaningState::FrameElement(Cars::CarElements::ICarElementCameraTarget* element, bool lerp)
{
    if (_elementCamera)
        _elementCamera->SetTarget(element, lerp);
}

void AElementCleaningState::SetHint(Tutorial::ETutorial hint, Engine::Transform* target)
{
    if (_detailingTutorialController)
        _detailingTutorialController->SetTutorial(hint, target);
}

void AElementCleaningState::CloseHint()
{
    if (_detailingTutorialController)
        _detailingTutorialController->Exit();
}

void AElementCleaningState::ReportStepStarted(const std::string& name) const
{
    if (_tutorialController)
        _tutorialController->HandleDetailingStageStarted(name);
}

void AElementCleaningState::ReportStepCompleted(const std::string& name) const
{
    if (_tutorialController)
        _tutorialController->HandleDetailingStageCompleted(name);
}

// The index counts from zero and the display from one: index 0 of 4 shows as element 1 of 4.
void AElementCleaningState::ShowCounter(int index, int count, Tools::EDetailingTool tool)
{
    _elementNumber = index + 1;
    _elementCount = count;
    _stepTool = tool;
}

// Must be called every frame, as each call closes only part of the gap. At 60 frames a second the
// share is 8/60, about 0.133, so a bar going from 0 to 1 reads 0.133, then 0.249. The cap at 1
// makes a frame longer than 0.125 s land on the target instead of overshooting it.
void AElementCleaningState::EaseBar(float target)
{
    _barTarget = target;
    _bar += (target - _bar) * std::min(1.0f, Engine::Time::deltaTime() * BarEaseSpeed);
}

} // namespace Detailing::DetailingStates
