#include "detailing/tools/FoamGunToolVisual.h"

#include "detailing/tools/ToolSkinSpecification.h"
#include "engine/particles/ParticleSystem.h"

namespace Detailing::Tools {

void FoamGunToolVisual::Start()
{
    const ToolSkinSpecification* skin = SkinSpecification();
    if (skin && skin->FoamSkin && _shootingParticles) _shootingParticles->main.startColor = skin->FoamSkin->ColorB;
}

} // namespace Detailing::Tools
