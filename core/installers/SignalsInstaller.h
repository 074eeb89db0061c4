#pragma once
// Declares every signal of the game on the container's bus, in catalogue order.
#include "engine/di/IInstaller.h"

namespace Core::Installers {

class SignalsInstaller : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Core::Installers
