/*
 * Moves an element onto and off the cleaning spot with tweens, and puts it back in the car. The
 * two routines wait as long as their tween runs, so whoever awaits them continues about when the
 * movement ends.
 */
#include "detailing/stages/CleaningSpotMoves.h"

#include "core/utils/TransformCopyUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Detailing::DetailingStates::CleaningSpot {

Engine::Routine DropOnto(Engine::Transform& transform, Engine::Vector3 rest, float height, float seconds)
{
    transform.gameObject()->SetActive(true);
    // An earlier tween still running on the transform would compete with this one for its
    // position.
    Engine::Tweens::Kill(&transform);
    transform.SetLocalPosition(rest + Engine::Vector3::up() * height);
    Engine::Tweens::LocalMove(&transform, rest, seconds).SetEase(Engine::Ease::OutQuad);
    co_await Engine::WaitForSeconds(seconds);
}

Engine::Routine LiftOff(Engine::Transform& transform, Engine::Vector3 rest, float height, float seconds)
{
    Engine::Tweens::Kill(&transform);
    transform.SetLocalPosition(rest);
    Engine::GameObject* object = transform.gameObject();
    // Hiding is tied to the end of the tween, not to the wait below, so the element stays visible
    // while it rises.
    Engine::Tweens::LocalMove(&transform, rest + Engine::Vector3::up() * height, seconds)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([object] { object->SetActive(false); });
    co_await Engine::WaitForSeconds(seconds);
}

void ReturnToCar(Cars::CarElements::ICarInteriorElement& element, Cars::CarElements::ICarInteriorElementDirt& dirt,
                 Cars::CarElements::ICarInteriorElementFoam& foam)
{
    Engine::Transform* transform = element.Transform();
    // Stopped before the transform is restored, so that a drop or lift cut short cannot move the
    // element away again.
    Engine::Tweens::Kill(transform);
    transform->gameObject()->SetActive(false);
    dirt.SetInteriorElementDirtCalculations(false);
    foam.SetInteriorElementFoamCalculations(false);
    Utils::TransformCopyUtils::RestoreTransform(*transform, element.OriginalTransformState());
    element.SetPaintableActive(false);
    dirt.RemoveInteriorElementDirt();
    foam.RemoveInteriorElementFoam();
}

} // namespace Detailing::DetailingStates::CleaningSpot
