/*
 * Assembles the main scene in one pass: camera, quality settings, the tree of application states,
 * then the canvas, camera controllers, notifications and audio. Audio comes near the end and is
 * wired back into objects made earlier, so the UI manager and the job-completed state must exist
 * by then. The main pointers are collected in the returned struct for the caller.
 */
#include "content/scenes/MainScene.h"

#include "core/settings/QualitySettingsController.h"
#include "content/scenes/MainSceneCameras.h"
#include "content/scenes/DetailingStagesBuild.h"
#include "content/audio/GameAudio.h"
#include "engine/audio/AudioSource.h"
#include "content/ui/MainCanvas.h"
#include "core/notifications/GameNotificationsScheduler.h"
#include "engine/cameras/CameraBrain.h"
#include "core/states/AppStatesManager.h"
#include "core/states/AuctionsSellAppState.h"
#include "core/states/BuyFirstGarageAppState.h"
#include "core/states/DetailingAppState.h"
#include "core/states/InitAppState.h"
#include "core/states/JobCompletedAppState.h"
#include "core/states/MainAppState.h"
#include "core/states/PhotoModeAppState.h"
#include "core/ui/UIManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Content {
namespace {

// Each state sits on its own child object of the parent, and the pointer is returned for states
// that need more wiring.
template <typename TState>
TState* AddState(Engine::Transform* parent, const char* name)
{
    return Engine::GameObject::Create(name, parent)->AddComponent<TState>();
}

} // namespace

MainSceneObjects BuildMainScene()
{
    using namespace Core::States;
    MainSceneObjects objects;

    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition(Engine::Vector3(0.0f, 1.6f, -6.0f));
    objects.mainCamera = camera->AddComponent<Engine::Camera>();
    objects.mainCamera->SetBackgroundColor(Engine::Color(0.1f, 0.11f, 0.14f, 1.0f));
    // The brain shares the object with the real camera, which it drives from the virtual cameras;
    // the position set above is just the starting view.
    camera->AddComponent<Engine::CameraBrain>();
    camera->AddComponent<Engine::AudioListener>();

    // What each quality level changes beyond the mip limit: the render scale.
    auto pipeline = [](const char* name, float scale) {
        return std::make_shared<const Engine::RenderPipelineSettings>(Engine::RenderPipelineSettings{name, scale});
    };
    // The settings are passed in the order low, medium, high. Medium and High both render at full
    // scale, so the render scale sets Low alone apart.
    Engine::GameObject::Create("QualitySettings")
        ->AddComponent<Core::QualitySettingsController>(pipeline("Low", 0.75f), pipeline("Medium", 1.0f),
                                                        pipeline("High", 1.0f));

    Engine::GameObject* states = Engine::GameObject::Create("AppStates");
    // The manager is added before its states exist. That works because nothing wakes while the
    // scene is being built, so it must not be made to look for them at this point.
    objects.appStatesManager = states->AddComponent<AppStatesManager>();
    AddState<InitAppState>(states->transform(), "InitAppState");
    AddState<MainAppState>(states->transform(), "MainAppState");
    // Built by hand instead of through AddState, because its object is also the parent of the
    // detailing stages.
    Engine::GameObject* detailing = Engine::GameObject::Create("DetailingAppState", states->transform());
    detailing->AddComponent<DetailingAppState>();
    BuildDetailingStages(detailing->transform());
    // The pointer is kept because this state's two sounds are not built until further down.
    auto* jobCompleted = AddState<JobCompletedAppState>(states->transform(), "JobCompletedAppState");
    AddState<AuctionsSellAppState>(states->transform(), "AuctionsSellAppState");
    AddState<BuyFirstGarageAppState>(states->transform(), "BuyFirstGarageAppState");
    AddState<PhotoModeAppState>(states->transform(), "PhotoModeAppState");
    objects.uiManager = BuildMainCanvas();
    objects.camerasManager = BuildMainSceneCameras();
    Engine::GameObject::Create("GameNotificationsScheduler")->AddComponent<Core::GameNotificationsScheduler>();
    const GameAudioObjects audio = BuildGameAudio();
    // Needs both the canvas and the audio to be built, hence its place after the two.
    objects.uiManager->SetButtonClickedSfx(audio.buttonClick);
    jobCompleted->JobCompletedSFXAudioSource = audio.jobCompletedSfx;
    jobCompleted->SetFanfaresAudioSource(audio.fanfares);
    objects.toolsSFXCollection = audio.toolsSFXCollection;
    return objects;
}

} // namespace Content
