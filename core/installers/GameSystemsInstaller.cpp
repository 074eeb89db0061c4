#include "core/installers/GameSystemsInstaller.h"

#include "engine/di/DiContainer.h"

namespace Core::Installers {

void GameSystemsInstaller::InstallBindings(Engine::DiContainer& /*container*/)
{
}

} // namespace Core::Installers
