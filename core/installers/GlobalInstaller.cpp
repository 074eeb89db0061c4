/*
 * Binds the app-wide services that exist independently of the main scene. The settings manager and
 * the screenshot tool are created at container start, while the others wait until something
 * resolves them. The scene loader is built from a local template that hands it the garage scenes'
 * look-up.
 */
#include "core/installers/GlobalInstaller.h"

#include "core/settings/GameSettingsManager.h"
#include "content/garages/GarageScenes.h"
#include "content/ui/LoadingScreenTemplate.h"
#include "core/scenes/DefaultSceneLoader.h"
#include "core/routines/RoutinesManager.h"
#include "core/scenes/ISceneLoader.h"
#include "core/ui/loading/LoadingScreen.h"
#include "core/utils/ScreenshotTool.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "ui/gameplay/PreviewGenerator.h"

namespace Core::Installers {
namespace {

Engine::Template SceneLoaderTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            auto* go = Engine::GameObject::Create("SceneLoader", parent, false);
            // The look-up is set before the object is returned, so the loader already knows its
            // scenes when the container hands it out.
            go->AddComponent<Scenes::DefaultSceneLoader>()->SetScenesLookUp(Content::GarageScenesLookUp());
            return go;
        },
        true, "SceneLoader");
}

} // namespace

void GlobalInstaller::InstallBindings(Engine::DiContainer& container)
{
    // SignalsInstaller resolves the bus during its own install, so this binding must be in place
    // before that installer runs.
    container.Bind<Engine::SignalBus>().AsSingle();
    // Made at start: settings.cfg is read before the main scene exists.
    container.Bind<GameSettingsManager>().AsSingle().FromNewObject().NonLazy();
    container.Bind<UI::LoadingScreen>().FromTemplate(Content::LoadingScreenTemplate()).AsSingle();
    container.Bind<Utils::ScreenshotTool>().FromNewObject().AsSingle().NonLazy();
    container.Bind<UI::PreviewGenerator>().FromNewObject().AsSingle();
    container.Bind<Routines::RoutinesManager>().FromNewObject().AsSingle();
    // Users resolve ISceneLoader; the concrete loader is not bound under its own type here.
    container.Bind<Scenes::ISceneLoader>().To<Scenes::DefaultSceneLoader>().FromTemplate(SceneLoaderTemplate()).AsSingle();
}

} // namespace Core::Installers
