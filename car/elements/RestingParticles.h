#pragma once
// Small meshes laid on the car as particles that rest until a tool takes them: the set-up of
// their system, the end-of-frame pass that keeps the resting ones alive and shrinks the taken
// ones, and the take itself (they fly into the tool's point and are gone shortly after). The
// interior dirt and the leaves work this way.
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
} // namespace Engine

namespace Cars::CarElements {

class RestingParticles {
public:
    // A particle is resting while it has at least half of this left to live.
    static constexpr float RestingLifetime = 200.0f;

    static Engine::ParticleSystem* Create(Engine::GameObject& owner, int capacity, Engine::ParticleRange startSize,
                                          std::shared_ptr<Engine::Material> material,
                                          std::vector<std::shared_ptr<Engine::Mesh>> meshes);
    // Run on the owner of `system`; a taken particle is drawn at fullSize x its share of the last 0.3 s.
    static Engine::Routine Co_KeepAlive(Engine::Ref<Engine::ParticleSystem> system, std::span<Engine::Particle> buffer,
                                        float fullSize);
    // Takes up to `maxTaken` resting particles within `range` of the point (in the system's
    // space): they live `seconds` more, flying toward it. Returns how many.
    static int Take(Engine::ParticleSystem& system, std::span<Engine::Particle> buffer, const Engine::Vector3& localPoint,
                    float range, int maxTaken, float seconds);
};

} // namespace Cars::CarElements
