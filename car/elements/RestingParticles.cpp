/*
 * Uses a particle system as a set of small meshes that lie still until a tool draws them in. The
 * remaining lifetime doubles as the state: above 100 a particle rests, at 100 or below it is
 * taken. Taking one just shortens its life, and the end-of-frame pass refills the others so that
 * they do not expire. Both work on a copy in the caller's buffer, which has to be written back to
 * take effect.
 */
#include "car/elements/RestingParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace Cars::CarElements {

Engine::ParticleSystem* RestingParticles::Create(Engine::GameObject& owner, int capacity, Engine::ParticleRange startSize,
                                                 std::shared_ptr<Engine::Material> material,
                                                 std::vector<std::shared_ptr<Engine::Mesh>> meshes)
{
    auto* system = owner.AddComponent<Engine::ParticleSystem>();
    system->main.maxParticles = capacity;
    // Local space makes the particles follow the owner, and is the space in which Take expects its
    // point.
    system->main.simulationSpace = Engine::ParticleSimulationSpace::Local;
    system->main.prewarm = false;
    system->main.loop = true;
    system->main.startSize = startSize;
    system->main.startRotation = {0.0f, 360.0f};
    system->main.startSpeed = {0.0f, 0.0f};
    system->emission.enabled = true;
    // No steady emission: the owner places the particles, and must give them more than 100 to live
    // or they count as taken.
    system->emission.rateOverTime = 0.0f;
    system->renderer.enabled = true;
    system->renderer.enableGpuInstancing = true;
    system->renderer.sharedMaterial = std::move(material);
    system->renderer.renderMode = Engine::ParticleRenderMode::Mesh;
    system->renderer.alignment = Engine::ParticleAlignment::World;
    system->renderer.meshes = std::move(meshes);
    return system;
}

// The span does not own its particles, so the buffer behind it must outlive the routine.
Engine::Routine RestingParticles::Co_KeepAlive(Engine::Ref<Engine::ParticleSystem> system, std::span<Engine::Particle> buffer,
                                               float fullSize)
{
    while (system) {
        co_await Engine::WaitForEndOfFrame();
        // The system may have gone during the wait, after the loop's own check.
        if (!system)
            co_return;
        const int count = system->GetParticles(buffer);
        for (int i = 0; i < count; ++i) {
            Engine::Particle& particle = buffer[static_cast<std::size_t>(i)];
            // A particle that has dropped from 200 to 199.98 goes back to 200; one taken with 0.3
            // left is not refilled.
            if (particle.remainingLifetime > RestingLifetime / 2.0f)
                particle.remainingLifetime = RestingLifetime;
            else
                particle.startSize = fullSize * (1.0f - Engine::Mathf::Clamp01(particle.remainingLifetime / 0.3f));
        }
        system->SetParticles(std::span<const Engine::Particle>(buffer.data(), static_cast<std::size_t>(count)));
    }
}

int RestingParticles::Take(Engine::ParticleSystem& system, std::span<Engine::Particle> buffer, const Engine::Vector3& localPoint,
                           float range, int maxTaken, float seconds)
{
    const int count = system.GetParticles(buffer);
    int taken = 0;
    for (int i = 0; i < count && taken < maxTaken; ++i) {
        Engine::Particle& particle = buffer[static_cast<std::size_t>(i)];
        if (particle.remainingLifetime <= RestingLifetime / 2.0f)
            continue; // on its way already
        // Compares squares to spare the root: with range 0.5 the limit is 0.25, so a particle 0.4
        // away (0.16) is taken and one 0.6 away (0.36) stays.
        if ((particle.position - localPoint).sqrMagnitude() > range * range)
            continue;
        // Keep `seconds` at 100 or less, or the particle still counts as resting and is refilled.
        particle.remainingLifetime = seconds;
        // Five times the distance per second covers it in 0.2 s, from near or far.
        particle.velocity = (localPoint - particle.position) * 5.0f;
        ++taken;
    }
    system.SetParticles(std::span<const Engine::Particle>(buffer.data(), static_cast<std::size_t>(count)));
    return taken;
}

} // namespace Cars::CarElements
