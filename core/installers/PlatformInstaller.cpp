#include "core/installers/PlatformInstaller.h"

#include "engine/di/DiContainer.h"
#include "services/ads/AdsManagerKestro.h"
#include "services/ads/IAdsManager.h"

namespace Core::Installers {

void PlatformInstaller::InstallBindings(Engine::DiContainer& container)
{
    // Created when the container starts: its creation starts the service SDK.
    container.Bind<Services::IAdsManager>().To<Services::AdsManagerKestro>().FromNewObject().AsSingle().NonLazy();
}

} // namespace Core::Installers
