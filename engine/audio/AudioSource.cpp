/*
 * Plays one main voice and any number of overlapping one-shots, and adds them to the output when
 * mixed. Play and PlayOneShot create a voice, then StartVoice registers the source with the audio
 * system and reports the start. MixInto drops voices that have ended and tells its caller whether
 * the source still has something to play. Gains are worked out again at each mix, so changes to
 * volume, mute, group or position reach sounds already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Setting the same clip again leaves it playing. Another clip ends the main voice, while
    // one-shots play on.
    if (clip == _clip)
        return;
    _voice.reset();
    _paused = false;
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(pitch, 0.01f, 3.0f); }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::SetLoop(bool loop)
{
    _loop = loop;
    if (_voice)
        _voice->SetLoop(loop);
}

void AudioSource::SetDistances(float minDistance, float maxDistance)
{
    // The minimum stays above zero because attenuation is a fraction of it, and the maximum never
    // falls below it, as std::clamp in TargetGains requires.
    _minDistance = std::max(minDistance, 0.01f);
    _maxDistance = std::max(maxDistance, _minDistance);
}

void AudioSource::Play()
{
    if (!_clip)
        return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source", name());
        return;
    }
    // Replaces a voice that is still playing, so a second Play starts over and does not overlap;
    // PlayOneShot is the one that overlaps.
    _voice.emplace(_clip, _loop);
    _paused = false;
    StartVoice(*_clip, 1.0f, false);
}

void AudioSource::Stop()
{
    _voice.reset();
    _paused = false;
}

void AudioSource::Pause()
{
    if (_voice)
        _paused = true;
}

void AudioSource::UnPause()
{
    _paused = false;
    // While paused with no one-shots, MixInto returns false, so the source is registered again in
    // case it was let go.
    if (_voice)
        AudioSystem::Of(*world()).Register(*this);
}

float AudioSource::time() const
{
    // The voice's position counts clip frames: frame 44100 at 22050 per second is 2 seconds.
    return _voice ? static_cast<float>(_voice->position() / _voice->clip().frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds)
{
    if (_voice)
        _voice->SetPosition(static_cast<double>(seconds) * _voice->clip().frequency());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!clip)
        return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source", name());
        return;
    }
    // Taken before the pointer is moved into the voice, because StartVoice still needs the clip
    // afterwards.
    const AudioClip& played = *clip;
    _oneShots.emplace_back(std::move(clip), false, volumeScale);
    StartVoice(played, volumeScale, true);
}

void AudioSource::StartVoice(const AudioClip& clip, float volumeScale, bool oneShot)
{
    AudioSystem& system = AudioSystem::Of(*world());
    system.Register(*this);
    system.ReportPlay(*this, clip, volumeScale, oneShot);
}

// A 2-second clip at half speed gets 1 second of game time, which lasts 2 real seconds. The floor
// of 0.01 keeps the delay above zero when time is stopped.
float AudioSource::OneShotLifetime(const AudioClip& clip, float timeScale)
{
    // Scaled time: a slowed game keeps the object as long as the clip is heard.
    return clip.length() * std::max(timeScale, 0.01f);
}

GameObject* AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position, float volume,
                                         std::shared_ptr<AudioMixerGroup> group, const std::string& objectName)
{
    if (!clip)
        return nullptr;
    GameObject* object = GameObject::Create(objectName);
    object->transform()->SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    // The explicit Play below is the one start, made after volume, blend and group are set so that
    // the reported play sees them.
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetSpatialBlend(1.0f);
    source->SetVolume(volume);
    source->SetOutputAudioMixerGroup(std::move(group));
    source->Play();
    Destroy(object, OneShotLifetime(*clip, Time::timeScale()));
    return object;
}

void AudioSource::OnEnable()
{
    if (_playOnAwake && _clip)
        Play();
}

void AudioSource::OnDisable()
{
    // Nothing resumes after disabling: enabling again starts the clip anew, and only when it plays
    // on awake.
    _voice.reset();
    _paused = false;
    _oneShots.clear();
}

StereoGains AudioSource::TargetGains(float voiceVolume, const std::optional<AudioListenerPose>& listener) const
{
    float gain = _mute ? 0.0f : _volume * voiceVolume;
    if (_group)
        gain *= _group->EffectiveGain();
    float pan = 0.0f;
    if (_spatialBlend > 0.0f && listener) {
        const Vector3 offset = transform()->position() - listener->position;
        const float distance = offset.magnitude();
        // With distances 1 and 50, a source 4 away gets 0.25. Nearer than 1 it stays at full
        // level, and beyond 50 it stays at 0.02 and does not fade to silence.
        const float attenuation = _minDistance / std::clamp(distance, _minDistance, _maxDistance);
        // A source at the listener's own position has no direction, so it is centred, which also
        // avoids dividing by zero.
        const float side = distance > 1e-4f ? Vector3::Dot(offset * (1.0f / distance), listener->right) : 0.0f;
        // The blend moves between flat and attenuated: attenuation 0.25 at blend 0.5 gives 0.625.
        gain *= 1.0f + (attenuation - 1.0f) * _spatialBlend;
        pan = side * _spatialBlend;
    }
    // Panning only lowers the far side: a pan of 0.5 gives half gain on the left and full gain on
    // the right.
    return {gain * std::min(1.0f, 1.0f - pan), gain * std::min(1.0f, 1.0f + pan)};
}

bool AudioSource::MixInto(std::span<float> out, int outputRate, const std::optional<AudioListenerPose>& listener)
{
    // A paused voice is not mixed at all, so it keeps its place. One-shots below ignore the pause.
    if (_voice && !_paused && !_voice->MixInto(out, outputRate, _pitch, TargetGains(1.0f, listener)))
        _voice.reset();
    std::erase_if(_oneShots, [&](AudioVoice& voice) {
        return !voice.MixInto(out, outputRate, _pitch, TargetGains(voice.volumeScale(), listener));
    });
    return (_voice && !_paused) || !_oneShots.empty();
}

} // namespace Engine
