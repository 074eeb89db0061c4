#pragma once
// The scene's look-up of tool sounds: the sound pack's clips of a category. A category the
// pack has no clips for is a configuration error: it is logged once and answered with one
// silent clip, so whatever asked goes on.
#include "detailing/tools/sfx/ToolsSFXCategory.h"
#include "detailing/tools/sfx/ToolsSFXPackSO.h"
#include "engine/core/Component.h"

#include <memory>
#include <set>
#include <vector>

namespace Engine {
class AudioClip;
} // namespace Engine

namespace Detailing::Tools {

class ToolsSFXCollection : public Engine::Component {
public:

    const std::vector<std::shared_ptr<Engine::AudioClip>>& GetAudioClips(ToolsSFXCategory category);

    std::shared_ptr<ToolsSFXPackSO> sfxPack;

private:
    std::set<ToolsSFXCategory> _reported;
    std::vector<std::shared_ptr<Engine::AudioClip>> _silence;
};

} // namespace Detailing::Tools
