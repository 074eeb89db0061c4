#pragma once
// The tools' sound pack (content/config/ToolsSFXPack.json): for each sound category, the
// addresses of its interchangeable clips. Loading it loads the clips; a clip that is missing or
// does not decode is logged once and replaced by silence of a second, so a tool that plays it
// goes on, just quietly.
#include "detailing/tools/sfx/ToolsSFXCategory.h"
#include "engine/serialize/JsonFields.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class Assets;
} // namespace Engine

namespace Detailing::Tools {

class ToolsSFXPackSO {
public:
    static constexpr const char* ResourceName = "ToolsSFXPack";

    // The file's form: category name to clip addresses.
    struct Settings {
        std::map<std::string, std::vector<std::string>> AudioClips;
    };

    ToolsSFXPackSO() = default;
    // The pack of the settings, its clips loaded through assets.
    static std::shared_ptr<ToolsSFXPackSO> FromSettings(const Settings& settings, Engine::Assets& assets);
    // The pack of the resource; an unreadable resource gives an empty pack (logged).
    static std::shared_ptr<ToolsSFXPackSO> Load(Engine::Assets& assets);

    std::map<ToolsSFXCategory, std::vector<std::shared_ptr<Engine::AudioClip>>> AudioClips;
};
DETAILER_SERIALIZE(ToolsSFXPackSO::Settings, AudioClips)

} // namespace Detailing::Tools
