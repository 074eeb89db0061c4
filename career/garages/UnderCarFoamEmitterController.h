#pragma once
// Foam dripping under the car: of the particle systems under it, the one nearest to a foam
// hit plays.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/particles/ParticleSystem.h"

#include <vector>

namespace Career {

class UnderCarFoamEmitterController : public Engine::Component {
public:
    // Editor step: takes the particle systems of the children.
    void GetParticleSystems();
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& particleSystems() const { return _particleSystems; }

    // Plays the nearest (the first of equally near ones); nothing for an empty list.
    void ReportFoamEmitterHit(Engine::Vector3 worldPos);
    void StopAll();

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
};

} // namespace Career
