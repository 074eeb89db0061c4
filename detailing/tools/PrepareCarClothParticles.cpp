/*
 * Runs a spray that emits while the pointer is held and sits on the cloth tool's model. Update
 * matches emission to the touch, and LateUpdate copies the pose, so the two work independently.
 * SetParts must supply the cloth and particles first; until then both passes return early.
 * SetSpray changes the density only of the particle system set at that moment.
 */
#include "detailing/tools/PrepareCarClothParticles.h"

#include "core/input/InputManager.h"
#include "detailing/tools/GenericPaintMasksDetailingTool.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/particles/ParticleSystem.h"

namespace Detailing::Tools {

float PrepareCarClothParticles::RateFor(Cars::ERarity rarity)
{
    switch (rarity) {
    case Cars::ERarity::Common: return 20.0f;
    case Cars::ERarity::Rare: return 30.0f;
    case Cars::ERarity::Legendary: return 50.0f;
    }
    // Reached only by a value outside the three cases, such as a number cast to the enum.
    throw Engine::ArgumentOutOfRangeException("rarity");
}

void PrepareCarClothParticles::Inject(Engine::DiContainer& container)
{
    Construct(container.TryResolve<Core::UserInput::InputManager>());
}

void PrepareCarClothParticles::SetParts(GenericPaintMasksDetailingTool* cloth, Engine::ParticleSystem* particles)
{
    _genericPaintMasksDetailingTool = cloth;
    _particleSystem = particles;
}

void PrepareCarClothParticles::SetSpray(Cars::ERarity rarity)
{
    // The rate is worked out before the particle check, so an invalid rarity throws even when no
    // particles are set.
    const float rate = RateFor(rarity);
    if (_particleSystem) _particleSystem->emission.rateOverTime = rate;
}

void PrepareCarClothParticles::Update()
{
    if (!_particleSystem) return;
    // Without an input manager the touch counts as released, which stops a spray that is emitting.
    const bool held = _inputManager && _inputManager->IsTouching();
    // Play and Stop are called only when emission and touch disagree, not again on each frame of a
    // long press.
    if (_particleSystem->isEmitting() && !held) _particleSystem->Stop();
    else if (!_particleSystem->isEmitting() && held) _particleSystem->Play();
}

void PrepareCarClothParticles::LateUpdate()
{
    if (!_particleSystem || !_genericPaintMasksDetailingTool) return;
    Engine::Transform* model = _genericPaintMasksDetailingTool->ToolTransform();
    if (!model) return;
    // Sprays from the cloth into the surface: up against the model's forward.
    Engine::Transform* spray = _particleSystem->transform();
    spray->SetPosition(model->position());
    // For a model looking along (0, 0, 1), the spray's up axis is turned to (0, 0, -1). Position
    // and rotation are copied each time because the spray is not attached to the model here.
    spray->SetRotation(Engine::Quaternion::FromToRotation(Engine::Vector3::up(), -model->forward()));
}

} // namespace Detailing::Tools
