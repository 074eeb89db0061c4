#pragma once
// The world's sound: the sources that play, the listener, and the device the mix goes to.
// At the end of every frame it renders as many frames as the device asks for (the null
// device: the frame's time; the speakers: enough to stay a little ahead) from every playing
// source. A changed output configuration stops every source, as a reset audio output does,
// and is then announced through Device::audioConfigurationChanged.
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class AudioClip;
class AudioListener;
class AudioSource;
class World;
struct AudioListenerPose;

class AudioSystem final : public IWorldSystem {
public:
    // The world's audio system; one with a null device is added when there is none.
    static AudioSystem& Of(World& world);

    AudioSystem(World& world, std::unique_ptr<IAudioDevice> device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    IAudioDevice& device() { return *_device; }
    // Sources keep playing on the new device.
    void SetDevice(std::unique_ptr<IAudioDevice> device);

    // -- used by sources and listeners
    void Register(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    void ReportPlay(const AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot);
    int playingSourceCount() const { return static_cast<int>(_playing.size()); }

    // -- the frame
    void OnPollInput() override;  // output changes
    void OnEndOfFrame() override; // the mix
    // Renders frames now and hands them to the device (what the end of a frame does).
    void Render(int frames);

private:
    std::optional<AudioListenerPose> ListenerPose();

    World& _world;
    std::unique_ptr<IAudioDevice> _device;
    std::vector<Ref<AudioSource>> _playing;
    std::vector<Ref<AudioListener>> _listeners;
    std::vector<float> _mix;
};

} // namespace Engine
