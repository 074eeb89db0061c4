/*
 * Keeps the effect stopped from enabling until a test result reports the tag, and does nothing
 * when no particle system is set.
 */
#include "core/ravkit/misc/PlayParticlesInTriggerWithTag.h"

namespace Ravkit::Modules::Misc {

void PlayParticlesInTriggerWithTag::OnEnable()
{
    if (_particleSystem)
        _particleSystem->Stop();
}

void PlayParticlesInTriggerWithTag::OnTestResult(bool tagFound)
{
    if (!_particleSystem)
        return;
    if (tagFound)
        _particleSystem->Play();
    else
        _particleSystem->Stop();
}

} // namespace Ravkit::Modules::Misc
