#pragma once
// The spray of the prepare-for-sale cloth: plays while a finger is down, follows the cloth's
// model spraying into the surface, and sprays denser for a rarer spray bought for the sale.
#include "car/ERarity.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

namespace Core::UserInput {
class InputManager;
} // namespace Core::UserInput
namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Detailing::Tools {

class GenericPaintMasksDetailingTool;

class PrepareCarClothParticles : public Engine::Component, public Engine::IInjectable {
public:
    // Particles a second by the spray's rarity.
    static float RateFor(Cars::ERarity rarity);

    void Inject(Engine::DiContainer& container) override;
    void Construct(Core::UserInput::InputManager* input) { _inputManager = input; }
    void SetParts(GenericPaintMasksDetailingTool* cloth, Engine::ParticleSystem* particles);

    // Throws ArgumentOutOfRangeException("rarity") outside the enumeration.
    void SetSpray(Cars::ERarity rarity);

    void Update() override;
    void LateUpdate() override;

private:
    Engine::Ref<GenericPaintMasksDetailingTool> _genericPaintMasksDetailingTool;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Core::UserInput::InputManager* _inputManager = nullptr;
};

} // namespace Detailing::Tools
