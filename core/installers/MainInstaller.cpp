/*
 * Hands objects that already exist in the main scene to the container instead of having it build
 * them. The installer keeps references and a plain pointer, so the caller must keep these objects
 * alive. The sounds' collection may be null, in which case it gets no binding; only the skip
 * controller is created by the container.
 */
#include "core/installers/MainInstaller.h"

#include "core/cameras/CamerasManager.h"
#include "core/states/AppStatesManager.h"
#include "detailing/stages/DetailingSkipController.h"
#include "detailing/tools/sfx/ToolsSFXCollection.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"

namespace Core::Installers {

void MainInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.BindInstance(_appStatesManager);
    container.BindInstance(_mainCamera);
    container.BindInstance(_camerasManager);
    container.Bind<Detailing::DetailingSkipController>().FromNewObject("DetailingSkipController").AsSingle();
    // The job-completed state and the interior stages take their clips from it.
    if (_toolsSFXCollection)
        container.BindInstance(*_toolsSFXCollection);
}

} // namespace Core::Installers
