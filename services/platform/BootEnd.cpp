/*
 * Looks the scene and overlay up afresh on each call, so it can be polled; having no current world
 * counts as not reached.
 */
#include "services/platform/BootEnd.h"

#include "core/ui/loading/LoadingScreen.h"
#include "engine/core/World.h"

namespace Services {

bool BootEnd::Reached(const UI::LoadingScreen* loadingScreen)
{
    const Engine::World* world = Engine::World::Current();
    const bool mainScene = world && world->FindScene(MainSceneName) != nullptr;
    return mainScene && (!loadingScreen || !loadingScreen->IsVisible());
}

} // namespace Services
