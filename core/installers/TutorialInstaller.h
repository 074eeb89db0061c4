#pragma once
// The tutorial controllers of the main scene and the press-button tip template.
#include "engine/di/IInstaller.h"

namespace Core::Installers {

class TutorialInstaller : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Core::Installers
