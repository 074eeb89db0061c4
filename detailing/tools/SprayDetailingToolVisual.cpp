/*
 * Turns shots and the shooting state into play and stop calls on one particle system; without a
 * particle system both calls do nothing.
 */
#include "detailing/tools/SprayDetailingToolVisual.h"

#include "engine/particles/ParticleSystem.h"

namespace Detailing::Tools {

void SprayDetailingToolVisual::Shoot()
{
    if (_particleSystem) _particleSystem->Play();
}

void SprayDetailingToolVisual::SetShooting(bool shooting)
{
    if (!_particleSystem) return;
    if (shooting)
        _particleSystem->Play();
    else
        _particleSystem->Stop();
}

} // namespace Detailing::Tools
