#pragma once
// Plays a particle system while a 2D collider with a tag is within a radius, stops it otherwise.
#include "core/ravkit/misc/ATagInRadiusTester.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

namespace Ravkit::Modules::Misc {

class PlayParticlesInTriggerWithTag : public ATagInRadiusTester<PlayParticlesInTriggerWithTag> {
public:
    void SetParticleSystem(Engine::ParticleSystem* particleSystem) { _particleSystem = particleSystem; }

    void OnEnable() override;

protected:
    void OnTestResult(bool tagFound) override;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

} // namespace Ravkit::Modules::Misc
