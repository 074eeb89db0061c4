/*
 * Builds the scene's audio objects under one "Audio" root and returns pointers to the parts that
 * other code needs. The mixer is loaded first because each source is routed to one of its groups.
 * Clips are fetched by address, and each source sits on its own child object, next to the music
 * player or feedback component where one uses it.
 */
#include "content/audio/GameAudio.h"

#include "content/audio/SoundLibrary.h"
#include "core/audio/AudioFeedback.h"
#include "core/audio/AudioMixerController.h"
#include "core/audio/GameMusic.h"
#include "detailing/tools/sfx/ToolsSFXCollection.h"
#include "detailing/tools/sfx/ToolsSFXPackSO.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <memory>
#include <string>

namespace Content {
namespace {

// Below the effects: the music sits under the tools.
constexpr float MusicVolume = 0.55f;

// Blocks until the load completes, so BuildGameAudio can finish its setup in a single call. The
// result can be null, as the track loop allows for.
template <typename T>
std::shared_ptr<T> Load(Engine::Assets& assets, const std::string& address)
{
    return assets.LoadAsync<T>(address).WaitForCompletion();
}

// A null clip is accepted for sources whose clip is chosen later. Play-on-awake is turned off so
// that a source stays silent until code plays it.
Engine::AudioSource* AddSource(Engine::GameObject* object, std::shared_ptr<Engine::AudioClip> clip,
                               std::shared_ptr<Engine::AudioMixerGroup> group, float volume = 1.0f)
{
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    source->SetOutputAudioMixerGroup(std::move(group));
    source->SetVolume(volume);
    return source;
}

} // namespace

GameAudioObjects BuildGameAudio()
{
    // A world must be current before this is called.
    Engine::Assets& assets = Engine::Assets::Of(*Engine::World::Current());
    const auto mixer = Load<Engine::AudioMixer>(assets, Audio::GameAudioMixerAddress);
    GameAudioObjects objects;

    Engine::GameObject* root = Engine::GameObject::Create("Audio");
    root->AddComponent<Core::AudioMixerController>()->SetAudioMixer(mixer);

    Engine::GameObject* music = Engine::GameObject::Create("Music", root->transform());
    // Tracks that come back null are left out, so the player gets only real clips, in the order of
    // their addresses.
    std::vector<std::shared_ptr<Engine::AudioClip>> tracks;
    for (const std::string& address : Audio::MusicAddresses())
        if (auto track = Load<Engine::AudioClip>(assets, address))
            tracks.push_back(std::move(track));
    auto* player = music->AddComponent<Core::GameMusic>();
    player->SetClips(std::move(tracks));
    // Only the music gets the reduced volume; the other sources keep the default of 1.
    player->SetAudioSource(AddSource(music, nullptr, mixer->FindGroup("Music"), MusicVolume));

    Engine::GameObject* fanfares = Engine::GameObject::Create("Fanfares", root->transform());
    objects.fanfares = AddSource(fanfares, Load<Engine::AudioClip>(assets, Audio::FanfareAddress), mixer->FindGroup("UI"));
    fanfares->AddComponent<Core::AudioFeedback>()->SetFanfares(objects.fanfares);

    // The jingle's clips come from the tool sounds' JobDone takes, one-shot on this source.
    Engine::GameObject* jobCompleted = Engine::GameObject::Create("JobCompletedSFX", root->transform());
    objects.jobCompletedSfx = AddSource(jobCompleted, nullptr, mixer->FindGroup("UI"));

    Engine::GameObject* click = Engine::GameObject::Create("ButtonClick", root->transform());
    objects.buttonClick = AddSource(click, Load<Engine::AudioClip>(assets, Audio::ButtonClickAddress), mixer->FindGroup("UI"));

    Engine::GameObject* tools = Engine::GameObject::Create("ToolsSFX", root->transform());
    objects.toolsSFXCollection = tools->AddComponent<Detailing::Tools::ToolsSFXCollection>();
    objects.toolsSFXCollection->sfxPack = Detailing::Tools::ToolsSFXPackSO::Load(assets);
    return objects;
}

} // namespace Content
