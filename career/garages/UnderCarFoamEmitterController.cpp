/*
 * Finds the particle system closest to a reported foam hit and plays it. GetParticleSystems fills
 * the list that the other two methods walk; a hit starts one system and stops none, so ending the
 * effect is left to StopAll.
 */
#include "career/garages/UnderCarFoamEmitterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <limits>

namespace Career {

void UnderCarFoamEmitterController::GetParticleSystems()
{
    _particleSystems.clear();
    for (Engine::ParticleSystem* system : GetComponentsInChildren<Engine::ParticleSystem>(true))
        _particleSystems.emplace_back(system);
}

void UnderCarFoamEmitterController::ReportFoamEmitterHit(Engine::Vector3 worldPos)
{
    Engine::ParticleSystem* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& system : _particleSystems) {
        if (!system) continue;
        // Squared distances are enough to find the nearest: systems 3 and 4 units away compare as
        // 9 and 16.
        const float distance = (system->transform()->position() - worldPos).sqrMagnitude();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = system.get();
        }
    }
    if (nearest) nearest->Play();
}

void UnderCarFoamEmitterController::StopAll()
{
    for (const auto& system : _particleSystems)
        if (system) system->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
}

} // namespace Career
