#pragma once
// App-wide services: the signal bus first; the loading screen, screenshot tool, settings manager,
// preview generator, routines manager and scene loader join as they are built.
#include "engine/di/IInstaller.h"

namespace Core::Installers {

class GlobalInstaller : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Core::Installers
