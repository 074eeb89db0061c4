#pragma once
// The finish effect an element plays once it is clean: played once from the start, and the
// routine ends when it has stopped. Without an effect it is logged and counts as finished.
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/Routine.h"

#include <functional>

namespace Cars::CarElements {

class CompletedEffect {
public:
    // Run on the element that holds `effect`, so that stopping its routines drops `onFinished` too.
    static Engine::Routine Co_Play(Engine::Ref<Engine::ParticleSystem> effect, std::function<void()> onFinished);
    static void Stop(const Engine::Ref<Engine::ParticleSystem>& effect);
};

} // namespace Cars::CarElements
