#pragma once
// The polisher: its pad always spins, slowly while idle and fast while polishing, with no ramp.
#include "detailing/tools/ADetailingToolVisuals.h"
#include "detailing/tools/ToolVisualsInterfaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Detailing::Tools {

class Polisher : public ADetailingToolVisuals, public IToolVisualsShooting, public IToolVisualsReplaceParticles {
public:
    Engine::ParticleSystem* _particleSystem = nullptr;
    Engine::Transform* _polisherEnd = nullptr;
    float _minRotatingSpeed = 30.0f; // degrees a second
    float _maxRotatingSpeed = 440.0f;

    void Update() override;
    void SetShooting(bool shooting) override;
    void SetParticleSystem(const Engine::Template& particleSystemTemplate) override;

    float RotatingSpeed() const { return _rotatingSpeed; }

private:
    float _rotatingSpeed = 30.0f;
};

} // namespace Detailing::Tools
