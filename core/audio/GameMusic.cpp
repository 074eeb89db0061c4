/*
 * Plays clips from a shuffled queue, one at a time. Awake starts the first, then Update polls the
 * source and calls PlayNext once it falls silent, refilling the queue from the clip list when it
 * runs out. The stamp of the last pause or output restart holds that polling back.
 */
#include "core/audio/GameMusic.h"

#include "core/ravkit/utils/ListExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Device.h"

namespace Core {

void GameMusic::SetAudioSource(Engine::AudioSource* source)
{
    _audioSource = source;
}

void GameMusic::Awake()
{
    if (_audioSource)
        _audioSource->SetLoop(false);
    PlayNext();
    _configurationChanged = Engine::Device::audioConfigurationChanged().Add(
        [this](bool deviceWasChanged) { OnAudioConfigurationChanged(deviceWasChanged); });
}

void GameMusic::PlayNext()
{
    if (!_audioSource) {
        Engine::Log::Error("GameMusic has no audio source", name());
        return;
    }
    if (_queue.empty()) {
        std::vector<std::shared_ptr<Engine::AudioClip>> pass = _clips;
        Ravkit::Modules::Utils::ListExtensions::Shuffle(pass);
        _queue.assign(pass.begin(), pass.end());
    }
    if (_queue.empty())
        return; // no tracks
    std::shared_ptr<Engine::AudioClip> next = std::move(_queue.front());
    _queue.pop_front();
    // Read before SetClip replaces it. With a single track it equals next, and its samples must
    // stay because they play again.
    const std::shared_ptr<Engine::AudioClip> ended = _audioSource->clip();
    _audioSource->SetClip(next);
    _audioSource->Play();
    // A whole track's samples are megabytes: the one that ended is rendered again on its turn.
    if (ended && ended != next)
        ended->ForgetRendered();
}

void GameMusic::Update()
{
    if (!_audioSource)
        return;
    // A pause at 10.0 s lets the next track start from 11.0 s on.
    if (Engine::Time::time() - _lastPauseTime >= 1.0f && !_audioSource->isPlaying())
        PlayNext();
}

void GameMusic::OnApplicationPause(bool /*paused*/)
{
    _lastPauseTime = Engine::Time::time();
}

void GameMusic::OnAudioConfigurationChanged(bool /*deviceWasChanged*/)
{
    if (!_audioSource || _audioSource->isPlaying())
        return;
    // Stamped so that Update does not skip to the next track while this one restarts.
    _lastPauseTime = Engine::Time::time();
    _audioSource->Play();
}

} // namespace Core
