/*
 * Tints the gun's particles once, at Start, with its foam skin's ColorB; if any link is null, the
 * colour is left alone.
 */
#include "detailing/tools/FoamGunToolVisual.h"

#include "detailing/tools/ToolSkinDefinition.h"
#include "engine/particles/ParticleSystem.h"

namespace Detailing::Tools {

void FoamGunToolVisual::Start()
{
    const ToolSkinDefinition* skin = SkinDefinition();
    if (skin && skin->FoamSkin && _shootingParticles) _shootingParticles->main.startColor = skin->FoamSkin->ColorB;
}

} // namespace Detailing::Tools
