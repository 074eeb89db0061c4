#pragma once
// A spray bottle: one puff per shot, or a steady spray while shooting.
#include "detailing/tools/ADetailingToolVisuals.h"
#include "detailing/tools/ToolVisualsInterfaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Detailing::Tools {

class SprayDetailingToolVisual : public ADetailingToolVisuals, public IToolVisualsCanShoot, public IToolVisualsShooting {
public:
    Engine::ParticleSystem* _particleSystem = nullptr;

    void Shoot() override;
    void SetShooting(bool shooting) override;
};

class SprayGunDetailingToolVisual : public SprayDetailingToolVisual {};

} // namespace Detailing::Tools
