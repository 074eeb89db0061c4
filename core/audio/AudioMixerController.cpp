/*
 * Mutes or restores the mixer's music and effects volumes to match the game settings, once at
 * Start and again on each change. Without a settings manager the mixer is left alone.
 */
#include "core/audio/AudioMixerController.h"

#include "core/settings/GameSettingsManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

namespace Core {

void AudioMixerController::Inject(Engine::DiContainer& container)
{
    _gameSettingsManager = container.Resolve<GameSettingsManager>();
}

void AudioMixerController::Start()
{
    // Applied once by hand, since the subscription below reports later changes, not the current
    // state.
    UpdateVolumes();
    if (_gameSettingsManager)
        _settingsChanged = _gameSettingsManager->OnChanged().Add([this] { UpdateVolumes(); });
}

void AudioMixerController::UpdateVolumes()
{
    if (!_gameSettingsManager)
        return;
    const GameSettings& settings = _gameSettingsManager->Settings();
    SetMute(_musicVolumeKey, !settings.Music);
    SetMute(_sfxVolumeKey, !settings.Sfx);
}

void AudioMixerController::SetMute(const std::string& key, bool mute)
{
    // Unmuted means 0 decibels, which is unchanged level, not silence. A missing mixer logs the
    // same error as an unknown key.
    if (!_audioMixer || !_audioMixer->SetFloat(key, mute ? MutedDecibels : 0.0f))
        Engine::Log::Error("AudioMixerController: the mixer exposes no parameter " + key, name());
}

} // namespace Core
