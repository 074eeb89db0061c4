#pragma once
// Platform services: the ads manager (its creation starts the service SDK), the input manager and
// the analytics manager, bound as they are built.
#include "engine/di/IInstaller.h"

namespace Core::Installers {

class PlatformInstaller : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Core::Installers
