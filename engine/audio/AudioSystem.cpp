/*
 * Sums the playing sources into one interleaved stereo block per frame and hands it to the device.
 * A source enters the playing list through Register and leaves it when its MixInto returns false,
 * when its Ref goes empty, or when a configuration change clears the list. Listeners are kept in
 * the order they were added, which decides which one is heard from. The constructor and SetDevice
 * both replace a null device, so the other methods use _device without a check.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"

#include <algorithm>

namespace Engine {

AudioSystem& AudioSystem::Of(World& world)
{
    if (auto* existing = world.GetSystem<AudioSystem>())
        return *existing;
    return world.EmplaceSystem<AudioSystem>(world, std::make_unique<NullAudioDevice>());
}

AudioSystem::AudioSystem(World& world, std::unique_ptr<IAudioDevice> device) : _world(world), _device(std::move(device))
{
    if (!_device)
        _device = std::make_unique<NullAudioDevice>();
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetDevice(std::unique_ptr<IAudioDevice> device)
{
    _device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

void AudioSystem::Register(AudioSource& source)
{
    // A second entry for the same source would mix it twice into each block and advance its voices
    // twice as fast.
    if (std::none_of(_playing.begin(), _playing.end(), [&](const Ref<AudioSource>& s) { return s.get() == &source; }))
        _playing.emplace_back(&source);
}

void AudioSystem::AddListener(AudioListener& listener)
{
    // Removing first keeps a listener listed once, and moves one that is added again behind the
    // others.
    RemoveListener(listener);
    _listeners.emplace_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener)
{
    std::erase_if(_listeners, [&](const Ref<AudioListener>& l) { return !l || l.get() == &listener; });
}

void AudioSystem::ReportPlay(const AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot)
{
    AudioPlayRecord record;
    record.clip = clip.name();
    record.group = source.outputAudioMixerGroup() ? source.outputAudioMixerGroup()->path() : "";
    record.source = source.name();
    record.volume = source.volume() * volumeScale;
    record.spatialBlend = source.spatialBlend();
    record.position = source.transform()->position();
    record.loop = !oneShot && source.loop();
    record.oneShot = oneShot;
    record.time = _world.time().time;
    _device->OnPlayStarted(record);
}

std::optional<AudioListenerPose> AudioSystem::ListenerPose()
{
    // The loop below dereferences each entry, so empty Refs must go first.
    std::erase_if(_listeners, [](const Ref<AudioListener>& l) { return !l; });
    for (const auto& listener : _listeners) {
        if (listener->isActiveAndEnabled()) {
            const Transform* t = listener->transform();
            return AudioListenerPose{t->position(), t->right()};
        }
    }
    return std::nullopt;
}

void AudioSystem::OnPollInput()
{
    if (!_device->PollConfigurationChanged())
        return;
    // Iterates over a copy, so the loop stays valid even if _playing changes while Stop runs.
    for (const auto& source : std::vector<Ref<AudioSource>>(_playing))
        if (source)
            source->Stop();
    // Emptied before the announcement, so a source registered in response to it is not dropped.
    _playing.clear();
    Device::RaiseAudioConfigurationChanged(true);
}

void AudioSystem::OnEndOfFrame()
{
    Render(_device->FramesToRender(_world.time().unscaledDeltaTime));
}

void AudioSystem::Render(int frames)
{
    if (frames <= 0)
        return;
    // Zeroed because sources add to the block; 800 frames take 1600 floats.
    _mix.assign(static_cast<size_t>(frames) * 2, 0.0f);
    const std::optional<AudioListenerPose> listener = ListenerPose();
    const int rate = _device->sampleRate();
    // The mixing happens inside the predicate, once per live source, so nothing called from here
    // may add to or remove from _playing.
    std::erase_if(_playing, [&](const Ref<AudioSource>& source) { return !source || !source->MixInto(_mix, rate, listener); });
    // Clamped only after the whole sum: 0.7 + 0.6 gives 1.3 and becomes 1.0.
    for (float& sample : _mix)
        sample = std::clamp(sample, -1.0f, 1.0f);
    _device->Submit(_mix);
}

} // namespace Engine
