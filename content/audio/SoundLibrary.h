#pragma once
// Every sound the game makes in code, by address: the tools' takes, the click, the fanfare,
// the music, and the mixer they play through. Clips are made the first time they are heard,
// not when they are loaded, so loading the sound pack costs nothing.
#include <string>
#include <vector>

namespace Engine {
class AssetCatalogue;
} // namespace Engine

namespace Content::Audio {

// One generated sound: its address, its length (known before it is made), how it is made, and
// whether it is a loop (its end runs into its start) or a one-shot (it starts and ends at rest).
struct SoundRecipe {
    std::string address;
    float seconds;
    std::vector<float> (*make)(int variant);
    int variant;
    bool loops;
};

const std::vector<SoundRecipe>& SoundRecipes();

// -- addresses the scene uses
inline constexpr const char* GameAudioMixerAddress = "audio/GameAudioMixer";
inline constexpr const char* ButtonClickAddress = "audio/ui/button_click";
inline constexpr const char* FanfareAddress = "audio/ui/fanfare";
std::vector<std::string> MusicAddresses();

// The mixer: Master, with Music and Sfx under it (their volumes exposed as "volume_music" and
// "volume_sfx") and UI and Tools under Sfx.
void RegisterSounds(Engine::AssetCatalogue& catalogue);

} // namespace Content::Audio
