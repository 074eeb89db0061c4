/*
 * Converts decibels to linear gain and multiplies it up the parent chain, stopping once the gain
 * is zero.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace Engine {

float AudioMixerGroup::DecibelsToGain(float decibels)
{
    if (decibels <= SilentDecibels)
        return 0.0f;
    // Every 20 decibels is a factor of ten: -20 gives 0.1.
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::EffectiveGain() const
{
    float gain = DecibelsToGain(_volumeDecibels);
    for (const AudioMixerGroup* group = parent(); group && gain > 0.0f; group = group->parent())
        gain *= DecibelsToGain(group->volumeDecibels());
    return gain;
}

} // namespace Engine
