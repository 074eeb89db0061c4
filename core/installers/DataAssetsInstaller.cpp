#include "core/installers/DataAssetsInstaller.h"

#include "engine/di/DiContainer.h"

namespace Core::Installers {

void DataAssetsInstaller::InstallBindings(Engine::DiContainer& /*container*/)
{
}

} // namespace Core::Installers
