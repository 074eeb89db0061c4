/*
 * Ties a container to the world's persistent scene, then on Run fills it from the installers and
 * starts it.
 */
#include "engine/di/ProjectContext.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

ProjectContext::ProjectContext(World& world)
{
    _container.SetObjectScene(&world.persistentScene());
}

void ProjectContext::Run()
{
    if (_ran) {
        Log::Warning("ProjectContext: the app-wide container has already been started");
        return;
    }
    // Set first, so a Run after an installer threw only warns.
    _ran = true;
    _installers.InstallInto(_container);
    _container.Start();
}

} // namespace Engine
