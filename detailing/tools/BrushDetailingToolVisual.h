#pragma once
// A brush: its particles run while it scrubs, can be puffed out on demand, and can be swapped.
#include "detailing/tools/ADetailingToolVisuals.h"
#include "detailing/tools/ToolVisualsInterfaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Detailing::Tools {

class BrushDetailingToolVisual : public ADetailingToolVisuals,
                                 public IToolVisualsShooting,
                                 public IToolVisualsReplaceParticles,
                                 public IToolVisualsEmitParticles {
public:
    Engine::ParticleSystem* _particleSystem = nullptr;

    void SetShooting(bool shooting) override;
    void EmitParticles(int amount) override;
    void SetParticleSystem(const Engine::Template& particleSystemTemplate) override;
};

class BrushPaintDetailingToolVisual : public BrushDetailingToolVisual {};

} // namespace Detailing::Tools
