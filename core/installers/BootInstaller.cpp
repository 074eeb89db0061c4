#include "core/installers/BootInstaller.h"

#include "core/boot/IMainSceneLoader.h"
#include "core/boot/LoadingTasksCounter.h"
#include "engine/di/DiContainer.h"

namespace Core::Installers {

void BootInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.Bind<Boot::ILoadingTasks>().To<Boot::LoadingTasksCounter>().AsSingle();
    container.BindInstance(_mainSceneLoader);
}

} // namespace Core::Installers
