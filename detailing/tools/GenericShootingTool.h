#pragma once
// A model whose effect is a particle stream: shooting sets the stream's emission rate, or, with
// _togglePlayState, plays and stops the system.
#include "detailing/tools/ADetailingToolVisuals.h"
#include "detailing/tools/ToolVisualsInterfaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Detailing::Tools {

class GenericShootingTool : public ADetailingToolVisuals, public IToolVisualsShooting {
public:
    Engine::ParticleSystem* _shootingParticles = nullptr;
    bool _togglePlayState = false;
    float _noShootingEmissionRate = 0.0f;
    float _shootingEmissionRate = 90.0f;

    void Awake() override;
    void SetShooting(bool shooting) override;
};

} // namespace Detailing::Tools
