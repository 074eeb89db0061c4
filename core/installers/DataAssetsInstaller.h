#pragma once
// Configuration assets bound as instances (catalogues, tutorial jobs, level table, registries).
#include "engine/di/IInstaller.h"

namespace Core::Installers {

class DataAssetsInstaller : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Core::Installers
