#include "core/installers/UIInstaller.h"

#include "engine/di/DiContainer.h"

namespace Core::Installers {

void UIInstaller::InstallBindings(Engine::DiContainer& /*container*/)
{
}

} // namespace Core::Installers
