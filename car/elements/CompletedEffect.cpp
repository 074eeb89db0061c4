/*
 * Restarts a particle effect for a single run and signals its end through a callback.
 */
#include "car/elements/CompletedEffect.h"

#include "engine/core/Log.h"

namespace Cars::CarElements {

Engine::Routine CompletedEffect::Co_Play(Engine::Ref<Engine::ParticleSystem> effect, std::function<void()> onFinished)
{
    if (!effect) {
        Engine::Log::Info("Completed Effect is not set!");
        if (onFinished)
            onFinished();
        co_return;
    }
    effect->main.loop = false;
    effect->Stop();
    effect->Play();
    // The reference is tested again on each check, so an effect destroyed while playing also ends
    // the wait and onFinished still runs.
    co_await Engine::WaitWhile([&effect] { return effect && effect->isPlaying(); });
    if (onFinished)
        onFinished();
}

void CompletedEffect::Stop(const Engine::Ref<Engine::ParticleSystem>& effect)
{
    if (effect)
        effect->Stop();
}

} // namespace Cars::CarElements
