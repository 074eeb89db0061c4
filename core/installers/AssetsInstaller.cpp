/*
 * Leaves the binding of the car element materials to CarElementMaterials and adds no bindings of
 * its own.
 */
#include "core/installers/AssetsInstaller.h"

#include "content/cars/CarElementMaterials.h"
#include "core/AppConstants.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Material.h"

namespace Core::Installers {

void AssetsInstaller::InstallBindings(Engine::DiContainer& container)
{
    Content::CarElementMaterials::BindInjected(container);
}

} // namespace Core::Installers
