/*
 * Keeps the listener registered with its world's audio system while enabled; disabling copes with
 * a world that has none.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Engine {

void AudioListener::OnEnable()
{
    AudioSystem::Of(*world()).AddListener(*this);
}

void AudioListener::OnDisable()
{
    if (auto* system = world()->GetSystem<AudioSystem>())
        system->RemoveListener(*this);
}

} // namespace Engine
