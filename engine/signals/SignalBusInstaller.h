#pragma once
// Installs the signal bus into a container: one bus, shared by every container below it.
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Engine {

class SignalBusInstaller : public IInstaller {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<SignalBus>().AsSingle(); }
};

} // namespace Engine
