#pragma once
// The main scene's UI objects: the UI manager, the UI particle layers and the dialogue manager.
#include "engine/di/IInstaller.h"

namespace Core::Installers {

class UIInstaller : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Core::Installers
