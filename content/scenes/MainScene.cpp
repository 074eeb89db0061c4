#include "content/scenes/MainScene.h"

#include "core/states/AppStatesManager.h"
#include "core/states/AuctionsSellAppState.h"
#include "core/states/BuyFirstGarageAppState.h"
#include "core/states/DetailingAppState.h"
#include "core/states/InitAppState.h"
#include "core/states/JobCompletedAppState.h"
#include "core/states/MainAppState.h"
#include "core/states/PhotoModeAppState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Content {
namespace {

template <typename TState>
void AddState(Engine::Transform* parent, const char* name)
{
    Engine::GameObject::Create(name, parent)->AddComponent<TState>();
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

    Engine::GameObject* states = Engine::GameObject::Create("AppStates");
    objects.appStatesManager = states->AddComponent<AppStatesManager>();
    AddState<InitAppState>(states->transform(), "InitAppState");
    AddState<MainAppState>(states->transform(), "MainAppState");
    AddState<DetailingAppState>(states->transform(), "DetailingAppState");
    AddState<JobCompletedAppState>(states->transform(), "JobCompletedAppState");
    AddState<AuctionsSellAppState>(states->transform(), "AuctionsSellAppState");
    AddState<BuyFirstGarageAppState>(states->transform(), "BuyFirstGarageAppState");
    AddState<PhotoModeAppState>(states->transform(), "PhotoModeAppState");
    return objects;
}

} // namespace Content
