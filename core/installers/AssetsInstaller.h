#pragma once
// The thirteen template materials, each bound with its EInjectedAssetId.
#include "engine/di/IInstaller.h"

namespace Core::Installers {

class AssetsInstaller : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Core::Installers
