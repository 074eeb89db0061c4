/*
 * Calls DeclareSignal once for each type in the signal catalogue. The bus is resolved during
 * install, so the SignalBus binding from GlobalInstaller must come first.
 */
#include "core/installers/SignalsInstaller.h"

#include "core/signals/SignalCatalogue.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Core::Installers {

void SignalsInstaller::InstallBindings(Engine::DiContainer& container)
{
    Engine::SignalBus& bus = *container.Resolve<Engine::SignalBus>();
    Signals::AllSignals::ForEach([&bus]<typename T>() { bus.DeclareSignal<T>(); });
}

} // namespace Core::Installers
