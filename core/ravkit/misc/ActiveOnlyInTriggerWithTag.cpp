/*
 * Switches a chosen object on and off from trigger events, ignoring colliders with other tags.
 */
#include "core/ravkit/misc/ActiveOnlyInTriggerWithTag.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Ravkit::Modules::Misc {

void ActiveOnlyInTriggerWithTag::OnEnable()
{
    // Starts hidden, so the object appears only once an enter event arrives.
    SetTargetActive(false);
}

void ActiveOnlyInTriggerWithTag::OnTriggerEnter2D(Engine::Collider2D& other)
{
    if (other.CompareTag(_tag))
        SetTargetActive(true);
}

void ActiveOnlyInTriggerWithTag::OnTriggerExit2D(Engine::Collider2D& other)
{
    if (other.CompareTag(_tag))
        SetTargetActive(false);
}

void ActiveOnlyInTriggerWithTag::SetTargetActive(bool active)
{
    // Without a target, the events have no effect.
    if (_objectToManipulate)
        _objectToManipulate->gameObject()->SetActive(active);
}

} // namespace Ravkit::Modules::Misc
