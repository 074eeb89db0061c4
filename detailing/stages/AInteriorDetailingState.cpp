/*
 * Shared helpers for the stages that clean the car's interior: touch picking, the sound of a held
 * tool, turning between views, tutorial reports and the progress panel. A derived stage shows the
 * panel first and then feeds it icon, counter and fill; hiding it turns those setters into no-ops.
 * CloseCleaningStage gathers the common teardown, while completion is signalled separately.
 */
#include "detailing/stages/AInteriorDetailingState.h"

#include "career/garages/GarageController.h"
#include "core/cameras/CamerasManager.h"
#include "core/haptics/VibrationsManager.h"
#include "core/cameras/VirtualCameraMultipleCameras.h"
#include "core/input/InputManager.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/ui/UIManager.h"
#include "detailing/tools/ToolsManager.h"
#include "detailing/tools/sfx/ToolsSFXCollection.h"
#include "engine/audio/AudioSource.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "tutorial/DetailingTutorialController.h"
#include "tutorial/TutorialController.h"
#include "ui/gameplay/NextPreviousButtonsPanel.h"
#include "ui/gameplay/StageProgressPanel.h"
#include "ui/gameplay/TouchOperationController.h"

#include <algorithm>
#include <cmath>

namespace Detailing::DetailingStates {

void AInteriorDetailingState::Inject(Engine::DiContainer& container)
{
    ADetailingState::Inject(container);
    _camerasManager = container.TryResolve<Cameras::CamerasManager>();
    _uiManager = container.TryResolve<UI::UIManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _mainCamera = container.TryResolve<Engine::Camera>();
    _touchOperationController = container.TryResolve<UI::TouchOperationController>();
    _inputManager = container.TryResolve<Core::UserInput::InputManager>();
    _detailingTutorialController = container.TryResolve<Tutorial::DetailingTutorialController>();
    _tutorialController = container.TryResolve<Tutorial::TutorialController>();
    _toolsManager = container.TryResolve<Tools::ToolsManager>();
    _garageController = container.TryResolve<Career::GarageController>();
    _toolsSfxCollection = container.TryResolve<Tools::ToolsSFXCollection>();
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
}

// The source is kept as a plain pointer and must outlive its use here; a null source turns the
// hold sound off.
void AInteriorDetailingState::SetHoldSound(Engine::AudioSource* source, Tools::ToolsSFXCategory category)
{
    _audioSource = source;
    _toolsSfxCategory = category;
}

// Gives the turn in degrees, or 0 when a view is missing or a forward has no length. Opposite
// forwards have a cosine of -1 and give 180.
float AInteriorDetailingState::AngleBetween(const Engine::VirtualCamera* a, const Engine::VirtualCamera* b)
{
    if (!a || !b)
        return 0.0f;
    const Engine::Vector3 from = a->transform()->forward();
    const Engine::Vector3 to = b->transform()->forward();
    const float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (lengths < 1e-15f)
        return 0.0f;
    const float cosine = std::clamp(Engine::Vector3::Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

// Returns what lies under the finger within the given length and layers, or null when there is no
// touch, no camera or no hit.
Engine::Transform* AInteriorDetailingState::TouchedTransform(int layerMask, float length) const
{
    // The injected camera wins; the main camera stands in when none was resolved.
    Engine::Camera* camera = _mainCamera ? _mainCamera : Engine::Camera::main();
    if (!_inputManager || !_inputManager->IsTouching() || !camera)
        return nullptr;
    const Engine::Vector2 screen = _inputManager->ScreenPosition();
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Vector3(screen.x, screen.y, 0.0f)), hit, length, layerMask))
        return nullptr;
    return hit.transform;
}

// Meant to be called every frame with the current hold state, since starting, chaining and
// stopping clips all happen here.
void AInteriorDetailingState::UpdateHoldSound(bool holding)
{
    if (!_audioSource)
        return;
    if (!holding) {
        _audioSource->Stop();
        return;
    }
    // A clip already playing is left to finish, otherwise it would restart on every frame of the
    // hold. When it ends and the hold goes on, the next call picks another random clip.
    if (_audioSource->isPlaying() || !_toolsSfxCollection)
        return;
    const auto& clips = _toolsSfxCollection->GetAudioClips(_toolsSfxCategory);
    // A random pick needs at least one clip, so an empty category stays silent.
    if (clips.empty())
        return;
    _audioSource->SetClip(Ravkit::Modules::Utils::ListExtensions::RandomItem(clips));
    _audioSource->Play();
}

// Needs the buttons panel to exist already; without it the angles are simply not set.
void AInteriorDetailingState::UpdateNextPreviousButtons(Cameras::VirtualCameraMultipleCameras* rig) const
{
    if (!rig || !_uiManager)
        return;
    auto* buttons = _uiManager->Get<UI::NextPreviousButtonsPanel>(false);
    if (!buttons)
        return;
    const Engine::VirtualCamera* current = rig->GetCurrentCamera();
    buttons->SetAngles(AngleBetween(current, rig->GetPreviousCamera()), AngleBetween(current, rig->GetNextCamera()));
}

void AInteriorDetailingState::TurnInteriorView(Cameras::VirtualCameraMultipleCameras* rig, bool next) const
{
    if (!rig)
        return;
    if (next)
        rig->Next();
    else
        rig->Previous();
    // The neighbours change with every turn, so the angles are worked out again after the rig has
    // moved.
    UpdateNextPreviousButtons(rig);
}

void AInteriorDetailingState::ReportStageStarted(const std::string& name) const
{
    if (_tutorialController)
        _tutorialController->HandleDetailingStageStarted(name);
}

void AInteriorDetailingState::ReportStageCompleted(const std::string& name) const
{
    if (_tutorialController)
        _tutorialController->HandleDetailingStageCompleted(name);
}

// Lets a stage without any matching element finish with full progress instead of waiting for work
// that cannot come.
void AInteriorDetailingState::CompleteWithNothingToClean(const std::string& what)
{
    Engine::Log::Info("The car has no " + what + " to clean; the stage is complete", name());
    FinishAtOnce();
}

// Stops the routines along with the tools and the panel, so none of them carries on after the
// stage is closed. It leaves Progress and Completed untouched.
void AInteriorDetailingState::CloseCleaningStage()
{
    if (_detailingTutorialController)
        _detailingTutorialController->Exit();
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    HideStageProgressPanel();
    StopAllRoutines();
}

// Without a UI manager the reference becomes null and the setters below do nothing.
void AInteriorDetailingState::ShowStageProgressPanel()
{
    _stageProgressPanel = _uiManager ? _uiManager->Show<UI::StageProgressPanel>() : nullptr;
}

void AInteriorDetailingState::HideStageProgressPanel()
{
    if (_uiManager)
        _uiManager->Hide<UI::StageProgressPanel>();
    // Dropped even without a UI manager, so later setter calls cannot reach a panel this stage has
    // given up.
    _stageProgressPanel = nullptr;
}

void AInteriorDetailingState::SetStageProgressIcon(UI::EStageProgressToolIcon tool) const
{
    if (UI::StageProgressPanel* panel = _stageProgressPanel.get())
        panel->SetIcon(tool);
}

void AInteriorDetailingState::SetStageProgressCounter(int current, int max) const
{
    if (UI::StageProgressPanel* panel = _stageProgressPanel.get())
        panel->SetElementsLeft(current, max);
}

// The fill and the animate flag go to the panel as given, with no clamping here.
void AInteriorDetailingState::SetStageProgressFill(float t, bool animate) const
{
    if (UI::StageProgressPanel* panel = _stageProgressPanel.get())
        panel->SetProgress(t, animate);
}

} // namespace Detailing::DetailingStates
