#pragma once
// The particle effects of the tool models, each built as a child object at the model's nozzle
// or pad and pointing along the model's forward axis (+Z): the foam gun's foam spray, the
// pressure washer's water jet, the spray bottle's mist, suds and dust.
#include "engine/core/Color.h"

namespace Engine {
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Content::Tools {

class ToolEffects {
public:
    // A steady stream: always playing; the model's emission rate turns it on and off.
    static Engine::ParticleSystem* FoamSpray(Engine::Transform* parent, Engine::Color foam);
    static Engine::ParticleSystem* WaterJet(Engine::Transform* parent);
    // Bursts played by the model on demand.
    static Engine::ParticleSystem* Mist(Engine::Transform* parent, Engine::Color tint);
    static Engine::ParticleSystem* Suds(Engine::Transform* parent);
    static Engine::ParticleSystem* Dust(Engine::Transform* parent, Engine::Color tint);
    // The glint a cleaned element gives off once it is done.
    static Engine::ParticleSystem* Sparkle(Engine::Transform* parent);
};

} // namespace Content::Tools
