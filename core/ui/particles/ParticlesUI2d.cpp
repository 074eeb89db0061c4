/*
 * Play sets the canvas order and starts a routine that looks up the effect, plays its systems,
 * waits out the duration and then their last particles, and calls the completion. Each call has
 * its own routine, so plays can overlap, but they share one canvas and the latest call decides its
 * order.
 */
#include "core/ui/particles/ParticlesUI2d.h"

#include "engine/core/GameObject.h"

namespace UI {

void ParticlesUI2d::Effect::SetActive(bool active) const
{
    for (const auto& system : ParticleSystems)
        if (system)
            system->gameObject()->SetActive(active);
}

void ParticlesUI2d::Play(EEffectId id, float duration, int sortingOrder, std::function<void()> onCompleted)
{
    if (_canvas)
        _canvas->SetSortingOrder(sortingOrder);
    StartRoutine(Co_Play(id, duration, std::move(onCompleted)));
}

const ParticlesUI2d::Effect* ParticlesUI2d::Find(EEffectId id) const
{
    for (const auto& effect : _effects)
        if (effect.Id == id)
            return &effect;
    return nullptr;
}

Engine::Routine ParticlesUI2d::Co_Play(EEffectId id, float duration, std::function<void()> onCompleted)
{
    if (const Effect* effect = Find(id)) {
        // Zero counts as a real duration; -1 takes the effect's default.
        const float seconds = duration < 0.0f ? effect->DefaultDuration : duration;
        // Copied, because SetEffects could replace the list during a wait and leave the effect
        // pointer dangling.
        const std::vector<Engine::Ref<UIParticleSystem>> systems = effect->ParticleSystems;
        for (const auto& system : systems)
            if (system)
                system->Play(seconds);
        co_await Engine::WaitForSeconds(seconds);
        for (const auto& system : systems) {
            Engine::Ref<UIParticleSystem> current = system;
            Engine::WaitWhile alive([current] { return current && current->AnyParticleAlive(); });
            co_await alive;
        }
    }
    // An unknown id gets here at once, so its caller still receives the completion.
    if (onCompleted)
        onCompleted();
}

void ParticlesUI2d::StopAll()
{
    StopAllRoutines();
    for (const auto& effect : _effects)
        for (const auto& system : effect.ParticleSystems)
            if (system)
                system->Stop();
}

} // namespace UI
