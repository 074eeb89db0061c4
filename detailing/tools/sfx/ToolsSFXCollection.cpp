/*
 * Answers a category with the pack's clips, or with a shared silent clip when there are none.
 */
#include "detailing/tools/sfx/ToolsSFXCollection.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Detailing::Tools {

const std::vector<std::shared_ptr<Engine::AudioClip>>& ToolsSFXCollection::GetAudioClips(ToolsSFXCategory category)
{
    if (sfxPack) {
        auto it = sfxPack->AudioClips.find(category);
        if (it != sfxPack->AudioClips.end() && !it->second.empty())
            return it->second;
    }
    // insert reports true only for a category not seen before, which limits the log to one line
    // each.
    if (_reported.insert(category).second)
        Engine::Log::Error("The tool sound pack has no clips for " + ToString(category) + "; it plays as silence", name());
    // Filled once and then left alone, so references already handed out stay good.
    if (_silence.empty())
        _silence.push_back(Engine::AudioClip::Silence("silence"));
    return _silence;
}

} // namespace Detailing::Tools
