/*
 * Switches a lamp model's light volume object on and off, starting with it off once the base class
 * has awoken.
 */
#include "detailing/tools/LampDetailingToolVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Detailing::Tools {

void LampDetailingToolVisual::Awake()
{
    ADetailingToolVisuals::Awake();
    SetLightVolumeVisibility(false);
}

void LampDetailingToolVisual::SetLightVolumeVisibility(bool visible)
{
    // A model without a light volume is accepted, and the call then does nothing.
    if (_lightVolume) _lightVolume->gameObject()->SetActive(visible);
}

} // namespace Detailing::Tools
