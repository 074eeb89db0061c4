#include "core/installers/GlobalInstaller.h"

#include "core/settings/GameSettingsManager.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Core::Installers {

void GlobalInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.Bind<Engine::SignalBus>().AsSingle();
    // Made at start: settings.cfg is read before the main scene exists.
    container.Bind<GameSettingsManager>().AsSingle().FromNewObject().NonLazy();
}

} // namespace Core::Installers
