/*
 * Binds the loading tasks as one shared instance behind their interface, and the main scene loader
 * as the object passed in at construction.
 */
#include "core/installers/BootInstaller.h"

#include "core/boot/IMainSceneLoader.h"
#include "core/boot/LoadingScreenTasks.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

namespace Core::Installers {

void BootInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.Bind<Boot::ILoadingTasks>().To<Boot::LoadingScreenTasks>().AsSingle();
    container.BindInstance(_mainSceneLoader);
}

} // namespace Core::Installers
