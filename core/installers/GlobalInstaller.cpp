#include "core/installers/GlobalInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Core::Installers {

void GlobalInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.Bind<Engine::SignalBus>().AsSingle();
}

} // namespace Core::Installers
