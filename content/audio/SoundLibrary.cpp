/*
 * Registers the game's generated sounds, its two music tracks and its mixer under their addresses,
 * each with a callback that builds the asset. A table of recipes drives the sound effects:
 * RegisterSounds walks it once, and each callback turns its recipe into a clip whose samples are
 * computed on the first read. The music is made from songs instead and is rendered as it plays.
 * The callbacks keep references into the table, so its entries have to stay alive and in place.
 */
#include "content/audio/SoundLibrary.h"

#include "content/audio/MusicTracks.h"
#include "content/audio/Song.h"
#include "content/audio/Synth.h"
#include "content/audio/ToolSounds.h"
#include "content/audio/UiSounds.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <memory>

namespace Content::Audio {
namespace {

// Gives a maker without variants the signature a recipe needs. Passing the maker as a template
// argument yields a plain function for each one, which fits the recipe's function pointer; a
// lambda with captures would not.
template <std::vector<float> (*Make)()>
std::vector<float> Single(int /*variant*/)
{
    return Make();
}

// A clip of the recipe's length, made in one go the first time anything reads it.
std::shared_ptr<Engine::AudioClip> Lazy(const SoundRecipe& recipe)
{
    struct State {
        std::vector<float> samples;
        size_t read = 0;
        bool made = false;
    };
    // Held through a shared pointer so that copies of the callback share one buffer and read
    // position, and so that the callback can change them although a lambda's captures are const by
    // default.
    auto state = std::make_shared<State>();
    return Engine::AudioClip::Create(recipe.address, Frames(recipe.seconds), 1, SoundRate,
                                     [state, make = recipe.make, variant = recipe.variant](float* out, int frames) {
                                         if (!state->made) {
                                             state->samples = make(variant);
                                             state->made = true;
                                         }
                                         // `read` carries on from call to call. Once the samples
                                         // run out the rest is silence, so a maker may return
                                         // fewer frames than the recipe's length promises.
                                         for (int i = 0; i < frames; ++i, ++state->read)
                                             out[i] = state->read < state->samples.size() ? state->samples[state->read] : 0.0f;
                                     });
}

std::shared_ptr<Engine::AudioMixer> MakeGameAudioMixer()
{
    auto mixer = std::make_shared<Engine::AudioMixer>("GameAudioMixer");
    auto music = mixer->AddGroup("Music");
    auto sfx = mixer->AddGroup("Sfx");
    mixer->AddGroup("UI", sfx);
    // ToolsGroup finds this group by its name, so the two strings must stay the same.
    mixer->AddGroup("Tools", sfx);
    mixer->ExposeVolume("volume_music", music);
    mixer->ExposeVolume("volume_sfx", sfx);
    return mixer;
}

} // namespace

const std::vector<SoundRecipe>& SoundRecipes()
{
    static const std::vector<SoundRecipe> recipes = {
        {"audio/tools/vacuum_hum_1", 2.0f, &VacuumHum, 0, true},
        {"audio/tools/vacuum_hum_2", 2.0f, &VacuumHum, 1, true},
        {"audio/tools/suction_pop_1", 0.35f, &SuctionPop, 0, false},
        {"audio/tools/suction_pop_2", 0.35f, &SuctionPop, 1, false},
        {"audio/tools/spray_hiss_1", 1.5f, &SprayHiss, 0, true},
        {"audio/tools/spray_hiss_2", 1.5f, &SprayHiss, 1, true},
        {"audio/tools/polisher_whine_1", 2.0f, &PolisherWhine, 0, true},
        {"audio/tools/polisher_whine_2", 2.0f, &PolisherWhine, 1, true},
        {"audio/tools/plastic_click_1", 0.5f, &PlasticClick, 0, false},
        {"audio/tools/plastic_click_2", 0.5f, &PlasticClick, 1, false},
        {"audio/tools/scrubber_1", 2.0f, &ScrubberStrokes, 0, true},
        {"audio/tools/scrubber_2", 2.0f, &ScrubberStrokes, 1, true},
        {"audio/tools/foam_gun_1", 2.0f, &FoamGunFizz, 0, true},
        {"audio/tools/foam_gun_2", 2.0f, &FoamGunFizz, 1, true},
        {"audio/tools/water_hose_1", 2.0f, &WaterHoseStream, 0, true},
        {"audio/tools/water_hose_2", 2.0f, &WaterHoseStream, 1, true},
        {"audio/tools/pressure_washer_1", 2.0f, &PressureWasherHiss, 0, true},
        {"audio/tools/pressure_washer_2", 2.0f, &PressureWasherHiss, 1, true},
        {"audio/tools/brush_1", 1.6f, &BrushStrokes, 0, true},
        {"audio/tools/brush_2", 1.6f, &BrushStrokes, 1, true},
        {"audio/tools/spray_burst_1", 0.55f, &SprayBurst, 0, false},
        {"audio/tools/spray_burst_2", 0.4f, &SprayBurst, 1, false},
        {"audio/tools/cloth_wipe_1", 0.8f, &ClothWipe, 0, false},
        {"audio/tools/cloth_wipe_2", 0.8f, &ClothWipe, 1, false},
        {"audio/tools/trash_pickup_1", 0.5f, &TrashRustle, 0, false},
        {"audio/tools/trash_pickup_2", 0.5f, &TrashRustle, 1, false},
        {"audio/tools/window_break_1", 1.6f, &WindowBreak, 0, false},
        {"audio/tools/window_break_2", 1.6f, &WindowBreak, 1, false},
        {"audio/tools/job_done_1", 2.0f, &JobDoneChime, 0, false},
        {"audio/tools/job_done_2", 2.0f, &JobDoneChime, 1, false},
        {ButtonClickAddress, 0.06f, &Single<&ButtonClick>, 0, false},
        {FanfareAddress, 2.4f, &Single<&Fanfare>, 0, false},
    };
    return recipes;
}

std::vector<std::string> MusicAddresses()
{
    // Each address here also needs its own AddAsset call in RegisterSounds.
    return {GarageGrooveAddress, SunnyPolishAddress};
}

void RegisterSounds(Engine::AssetCatalogue& catalogue)
{
    // The reference captured here leads to an entry of the static table; iterating by value would
    // leave each callback with a dangling reference.
    for (const SoundRecipe& recipe : SoundRecipes())
        catalogue.AddAsset<Engine::AudioClip>(recipe.address, [&recipe] { return Lazy(recipe); });
    catalogue.AddAsset<Engine::AudioClip>(GarageGrooveAddress, [] { return MakeTrack(GarageGroove()); });
    catalogue.AddAsset<Engine::AudioClip>(SunnyPolishAddress, [] { return MakeTrack(SunnyPolish()); });
    catalogue.AddAsset<Engine::AudioMixer>(GameAudioMixerAddress, &MakeGameAudioMixer);
}

} // namespace Content::Audio
