#pragma once
// The game's systems: facade, career, tools, cars and their configuration.
#include "engine/di/IInstaller.h"

namespace Core::Installers {

class GameSystemsInstaller : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Core::Installers
