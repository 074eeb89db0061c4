#include "core/installers/UIInstaller.h"

#include "core/ui/UIManager.h"
#include "engine/di/DiContainer.h"

namespace Core::Installers {

void UIInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.BindInstance(_uiManager);
}

} // namespace Core::Installers
