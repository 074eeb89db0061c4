/*
 * Keeps one brain system per world, created on first request, and steps the enabled brains from
 * it.
 */
#include "engine/cameras/CameraBrainSystem.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/core/World.h"
#include "engine/render/SceneQuery.h"

namespace Engine {

CameraBrainSystem& CameraBrainSystem::Of(World& world)
{
    if (auto* system = world.GetSystem<CameraBrainSystem>())
        return *system;
    return world.EmplaceSystem<CameraBrainSystem>(world);
}

void CameraBrainSystem::OnAfterLateUpdate()
{
    // Read once, so brains stepped in the same frame advance their blends by the same time.
    const float dt = _world.time().deltaTime;
    for (CameraBrain* brain : FindEnabledComponents<CameraBrain>(_world))
        World::Guarded(brain->name(), [&] { brain->ManualUpdate(dt); });
}

} // namespace Engine
