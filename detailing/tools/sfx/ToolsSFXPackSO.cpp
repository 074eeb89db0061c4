/*
 * Builds the sound pack in memory from its settings. Load reads the JSON resource and hands it to
 * FromSettings, which turns category names into enum values and addresses into clips through
 * LoadClip.
 */
#include "detailing/tools/sfx/ToolsSFXPackSO.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonResource.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Detailing::Tools {
namespace {

std::shared_ptr<Engine::AudioClip> LoadClip(Engine::Assets& assets, const std::string& address)
{
    auto handle = assets.LoadAsync<Engine::AudioClip>(address);
    // Blocks until the clip is loaded, so loading a pack takes as long as all its clips together.
    auto clip = handle.WaitForCompletion();
    if (clip)
        return clip;
    // The asset system has said why; the tool plays on without the sound.
    Engine::Log::Warning("Tool sound " + address + " plays as silence");
    return Engine::AudioClip::Silence(address);
}

} // namespace

std::shared_ptr<ToolsSFXPackSO> ToolsSFXPackSO::FromSettings(const Settings& settings, Engine::Assets& assets)
{
    auto pack = std::make_shared<ToolsSFXPackSO>();
    // An address listed twice is loaded (and reported) once.
    std::map<std::string, std::shared_ptr<Engine::AudioClip>> loaded;
    for (const auto& [name, addresses] : settings.AudioClips) {
        const auto category = ParseToolsSFXCategory(name);
        if (!category) {
            Engine::Log::Error("Tool sound pack: \"" + name + "\" is not a sound category; its clips are left out");
            continue;
        }
        // This creates the entry even when the address list is empty, so a category found in the
        // map may still have no clips.
        auto& clips = pack->AudioClips[*category];
        for (const std::string& address : addresses) {
            // A new address gets an empty slot that is filled at once; a repeated one reuses the
            // same clip object, even across categories.
            auto [it, isNew] = loaded.try_emplace(address);
            if (isNew)
                it->second = LoadClip(assets, address);
            clips.push_back(it->second);
        }
    }
    return pack;
}

std::shared_ptr<ToolsSFXPackSO> ToolsSFXPackSO::Load(Engine::Assets& assets)
{
    return FromSettings(Engine::LoadJsonResource<Settings>(ResourceName), assets);
}

} // namespace Detailing::Tools
