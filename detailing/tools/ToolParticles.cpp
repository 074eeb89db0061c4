/*
 * Creates and removes a particle effect object for a tool model; the caller holds the returned
 * pointer and hands it back to Destroy.
 */
#include "detailing/tools/ToolParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Detailing::Tools::ToolParticles {

Engine::ParticleSystem* Instantiate(const Engine::Template& source, Engine::Transform* parent)
{
    // A template without a build function counts as empty, and nothing is created for it.
    if (!source.build) return nullptr;
    Engine::GameObject* object = source.build(parent);
    if (!object) return nullptr;
    object->transform()->SetLocalPosition(Engine::Vector3::zero());
    return object->GetComponentInChildren<Engine::ParticleSystem>(true);
}

void Destroy(Engine::ParticleSystem*& particles)
{
    if (particles) Engine::Destroy(particles->gameObject());
    // The pointer is taken by reference and cleared, so the caller keeps no dangling pointer and a
    // second call does nothing.
    particles = nullptr;
}

} // namespace Detailing::Tools::ToolParticles
