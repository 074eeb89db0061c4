/*
 * Switches a tool's particles between shooting and idle, either by playing and stopping the system
 * or by changing its emission rate.
 */
#include "detailing/tools/GenericShootingTool.h"

#include "engine/particles/ParticleSystem.h"

namespace Detailing::Tools {

void GenericShootingTool::Awake()
{
    ADetailingToolVisuals::Awake();
    // A virtual call, so a derived visual's override, such as the rotating foam gun's, also runs
    // during Awake.
    SetShooting(false);
}

void GenericShootingTool::SetShooting(bool shooting)
{
    if (!_shootingParticles) return;
    // Testing isPlaying makes repeated calls harmless, which matters because the hold path calls
    // this every frame.
    if (_togglePlayState) {
        if (shooting && !_shootingParticles->isPlaying()) _shootingParticles->Play();
        if (!shooting && _shootingParticles->isPlaying()) _shootingParticles->Stop();
        return;
    }
    // Only the rate changes, so particles already out finish their lives.
    _shootingParticles->emission.rateOverTime = shooting ? _shootingEmissionRate : _noShootingEmissionRate;
}

} // namespace Detailing::Tools
