#pragma once
// What the boot scene's Bootstrap is given: the loading tasks (app-wide, so the overlay stays
// up across the scene switch) and the loader of the main scene.
#include "engine/di/IInstaller.h"

namespace Core::Boot {
class IMainSceneLoader;
}

namespace Core::Installers {

class BootInstaller : public Engine::IInstaller {
public:
    explicit BootInstaller(Boot::IMainSceneLoader& mainSceneLoader) : _mainSceneLoader(mainSceneLoader) {}
    void InstallBindings(Engine::DiContainer& container) override;

private:
    Boot::IMainSceneLoader& _mainSceneLoader;
};

} // namespace Core::Installers
