#pragma once
// Mutes the music and the sound-effect groups by the player's settings: at start and after
// every change of the settings. Muting sets the group's exposed volume to -138.1551 dB (the
// single-precision value of 20 ln 0.001), unmuting to 0 dB.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"

#include <memory>
#include <string>

namespace Engine {
class AudioMixer;
} // namespace Engine

namespace Core {

class GameSettingsManager;

class AudioMixerController : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr float MutedDecibels = -138.1551f;

    // -- editor-set
    void SetAudioMixer(std::shared_ptr<Engine::AudioMixer> mixer) { _audioMixer = std::move(mixer); }

    void Inject(Engine::DiContainer& container) override;

    void UpdateVolumes();
    void SetMute(const std::string& key, bool mute);

    void Start() override;

private:
    std::shared_ptr<Engine::AudioMixer> _audioMixer;
    std::string _musicVolumeKey = "volume_music";
    std::string _sfxVolumeKey = "volume_sfx";
    GameSettingsManager* _gameSettingsManager = nullptr;
    Engine::ScopedSubscription _settingsChanged;
};

} // namespace Core
