#include "core/installers/AssetsInstaller.h"

#include "engine/di/DiContainer.h"

namespace Core::Installers {

void AssetsInstaller::InstallBindings(Engine::DiContainer& /*container*/)
{
}

} // namespace Core::Installers
