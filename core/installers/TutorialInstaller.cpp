#include "core/installers/TutorialInstaller.h"

#include "engine/di/DiContainer.h"

namespace Core::Installers {

void TutorialInstaller::InstallBindings(Engine::DiContainer& /*container*/)
{
}

} // namespace Core::Installers
