#pragma once
// The effects a tool's model may offer; a controller finds them on the model after every skin
// load, and a model without one simply lacks that effect.
#include "engine/di/Template.h"

namespace Detailing::Tools {

class IToolVisualsShooting {
public:
    virtual ~IToolVisualsShooting() = default;
    // The continuous effect (spray, foam, spin) on or off.
    virtual void SetShooting(bool shooting) = 0;
};

class IToolVisualsCanShoot {
public:
    virtual ~IToolVisualsCanShoot() = default;
    virtual void Shoot() = 0;
};

class IToolVisualsEmitParticles {
public:
    virtual ~IToolVisualsEmitParticles() = default;
    virtual void EmitParticles(int amount) = 0;
};

class IToolVisualsReplaceParticles {
public:
    virtual ~IToolVisualsReplaceParticles() = default;
    // An empty template removes the effect.
    virtual void SetParticleSystem(const Engine::Template& particleSystemTemplate) = 0;
};

} // namespace Detailing::Tools
