#pragma once
// Plays clips from a point in the scene: one clip of its own (Play, Stop, Pause, loop), any
// number of one-shots over it, and one-shots at a point on an object of their own. Its volume,
// pitch, spatial blend and mixer group are read at every mix, so a change is heard in the next
// frame (ramped, not stepped). Deactivating the object stops it; activating it plays its clip
// again when it plays on awake.
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
class AudioMixerGroup;
class GameObject;

// Where the scene's listener is, for spatial sources.
struct AudioListenerPose {
    Vector3 position;
    Vector3 right = Vector3(1.0f, 0.0f, 0.0f);
};

class AudioSource : public Component {
public:
    // -- settings
    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // A new clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _group = std::move(group); }
    float volume() const { return _volume; }
    void SetVolume(float volume); // clamped to [0, 1]
    float pitch() const { return _pitch; }
    void SetPitch(float pitch); // clamped to [0.01, 3]
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    // 0 plays flat (2D), 1 fully placed in the scene (3D).
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend); // clamped to [0, 1]
    // 3D: full volume up to minDistance, then falling as minDistance / distance up to maxDistance.
    float minDistance() const { return _minDistance; }
    float maxDistance() const { return _maxDistance; }
    void SetDistances(float minDistance, float maxDistance);

    // -- its own clip
    // From the start (again, when it plays already). Nothing without a clip; a warning on an
    // inactive object.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Its own clip plays (one-shots do not count).
    bool isPlaying() const { return _voice.has_value() && !_paused; }
    // Seconds into its own clip.
    float time() const;
    void SetTime(float seconds);

    // -- one-shots
    // Plays clip once over whatever plays, at this source's settings, volume times volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // A new object at position with a fully 3D source playing clip once; the object is destroyed
    // after the clip's length times the time scale (at least 1 % of it) in game time.
    static GameObject* PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position, float volume = 1.0f,
                                       std::shared_ptr<AudioMixerGroup> group = nullptr,
                                       const std::string& objectName = "One shot audio");
    // The delay PlayClipAtPoint destroys its object after.
    static float OneShotLifetime(const AudioClip& clip, float timeScale);

    // -- lifecycle
    void OnEnable() override;
    void OnDisable() override;

    // -- mixing (the audio system calls it): adds this source's sound to out; false once
    // nothing of it plays any more.
    bool MixInto(std::span<float> out, int outputRate, const std::optional<AudioListenerPose>& listener);

private:
    StereoGains TargetGains(float voiceVolume, const std::optional<AudioListenerPose>& listener) const;
    void StartVoice(const AudioClip& clip, float volumeScale, bool oneShot);

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _group;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _mute = false;
    float _spatialBlend = 0.0f;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;

    std::optional<AudioVoice> _voice;
    bool _paused = false;
    std::vector<AudioVoice> _oneShots;
};

} // namespace Engine
