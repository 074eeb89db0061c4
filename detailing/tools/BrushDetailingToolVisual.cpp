/*
 * Runs the brush's particle system, does nothing while there is none, and swaps it for one built
 * from a template.
 */
#include "detailing/tools/BrushDetailingToolVisual.h"

#include "detailing/tools/ToolParticles.h"
#include "engine/particles/ParticleSystem.h"

namespace Detailing::Tools {

void BrushDetailingToolVisual::SetShooting(bool shooting)
{
    if (!_particleSystem) return;
    if (shooting && !_particleSystem->isPlaying()) _particleSystem->Play();
    if (!shooting && _particleSystem->isEmitting()) _particleSystem->Stop();
}

void BrushDetailingToolVisual::EmitParticles(int amount)
{
    if (_particleSystem) _particleSystem->Emit(amount);
}

void BrushDetailingToolVisual::SetParticleSystem(const Engine::Template& particleSystemTemplate)
{
    // Must come before the assignment, which drops the only pointer kept here to the old system.
    ToolParticles::Destroy(_particleSystem);
    _particleSystem = ToolParticles::Instantiate(particleSystemTemplate, transform());
}

} // namespace Detailing::Tools
