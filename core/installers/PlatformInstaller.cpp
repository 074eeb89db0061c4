#include "core/installers/PlatformInstaller.h"

#include "engine/di/DiContainer.h"

namespace Core::Installers {

void PlatformInstaller::InstallBindings(Engine::DiContainer& /*container*/)
{
}

} // namespace Core::Installers
