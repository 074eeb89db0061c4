/*
 * Plays one random clip of the chosen category at a given point, with its own volume and mixer
 * group.
 */
#include "detailing/tools/sfx/InteriorVacuumCleanerSFX.h"

#include "detailing/tools/sfx/ToolsSFXCollection.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/DiContainer.h"
#include "services/kestro/Utils/ListExtensions.h"

namespace Detailing::Tools {

void InteriorVacuumCleanerSFX::Inject(Engine::DiContainer& container)
{
    // A collection set beforehand is kept; injection only fills a gap.
    if (!ToolsSFXCollection)
        ToolsSFXCollection = container.TryResolve<Detailing::Tools::ToolsSFXCollection>();
}

void InteriorVacuumCleanerSFX::PlaySFX(Engine::Vector3 toolTransformPosition)
{
    // Without a collection the call does nothing and logs nothing.
    if (!ToolsSFXCollection)
        return;
    const auto clip = kestro::Utils::ListExtensions::RandomItem(ToolsSFXCollection->GetAudioClips(SfxCategory));
    // An empty answer must be caught here, as the clip is dereferenced below.
    if (!clip)
        return;
    Engine::AudioSource::PlayClipAtPoint(*clip, toolTransformPosition, Volume, MixerGroup,
                                         "InteriorVacuumCleanerSFX - One shot audio");
}

} // namespace Detailing::Tools
