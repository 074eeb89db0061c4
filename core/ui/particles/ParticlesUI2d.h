#pragma once
// Named UI particle effects (gold rain), each made of one or more UIParticleSystems, played for
// a time; the completion runs once the last particle of the effect has died.
#include "core/ui/particles/UIParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Canvas.h"

#include <functional>
#include <vector>

namespace UI {

class ParticlesUI2d : public Engine::Component {
public:
    enum class EEffectId { GoldRain = 0 };

    struct Effect {
        EEffectId Id = EEffectId::GoldRain;
        std::vector<Engine::Ref<UIParticleSystem>> ParticleSystems;
        float DefaultDuration = 3.0f;
        void SetActive(bool active) const;
    };

    // -- authored
    void SetCanvas(Engine::Canvas* canvas) { _canvas = canvas; }
    void SetEffects(std::vector<Effect> effects) { _effects = std::move(effects); }
    const std::vector<Effect>& effects() const { return _effects; }

    // A negative duration plays the effect's own default duration.
    void Play(EEffectId id, float duration, int sortingOrder, std::function<void()> onCompleted = {});
    // Cancels every running play (their completions never run) and stops every system.
    void StopAll();

private:
    Engine::Routine Co_Play(EEffectId id, float duration, std::function<void()> onCompleted);
    const Effect* Find(EEffectId id) const;

    Engine::Ref<Engine::Canvas> _canvas;
    std::vector<Effect> _effects;
};

} // namespace UI
