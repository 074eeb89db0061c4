#pragma once
// The music: the game's tracks in shuffled passes (each once a pass), one after the other on
// one source. After a pause of the application no new track starts for a second; when the
// audio output changes and the source has stopped, the current track plays again.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

#include <deque>
#include <memory>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Core {

class GameMusic : public Engine::Component {
public:
    // -- editor-set
    void SetClips(std::vector<std::shared_ptr<Engine::AudioClip>> clips) { _clips = std::move(clips); }
    void SetAudioSource(Engine::AudioSource* source);

    void PlayNext();

    // What is queued after the current track (tests, the developer tools).
    const std::deque<std::shared_ptr<Engine::AudioClip>>& queue() const { return _queue; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnAudioConfigurationChanged(bool deviceWasChanged);

    std::vector<std::shared_ptr<Engine::AudioClip>> _clips;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::deque<std::shared_ptr<Engine::AudioClip>> _queue;
    float _lastPauseTime = 0.0f;
    Engine::ScopedSubscription _configurationChanged;
};

} // namespace Core
