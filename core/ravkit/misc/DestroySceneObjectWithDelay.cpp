/*
 * Reads the delay once, on enabling, so it must be set before then.
 */
#include "core/ravkit/misc/DestroySceneObjectWithDelay.h"

#include "engine/core/GameObject.h"

namespace Ravkit::Modules::Misc {

void DestroySceneObjectWithDelay::OnEnable()
{
    Engine::Destroy(gameObject(), _delay);
}

} // namespace Ravkit::Modules::Misc
