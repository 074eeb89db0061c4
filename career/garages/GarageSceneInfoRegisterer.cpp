/*
 * Passes the scene's data to the garage controller, whose loading routine waits for this
 * hand-over, so the data must be set before Start runs.
 */
#include "career/garages/GarageSceneInfoRegisterer.h"

#include "career/garages/GarageController.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

namespace Career {

void GarageSceneInfoRegisterer::Inject(Engine::DiContainer& container)
{
    _garageController = container.TryResolve<GarageController>();
}

void GarageSceneInfoRegisterer::Start()
{
    if (!_garageController) {
        Engine::Log::Error("The garage scene found no garage controller to register with", name());
        return;
    }
    _garageController->SetGarageInfo(_garageSceneData);
}

} // namespace Career
