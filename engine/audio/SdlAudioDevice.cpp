/*
 * Keeps an SDL audio queue topped up with float stereo and reopens the output when it stops or the
 * number of outputs changes. FramesToRender measures the shortfall and Submit queues the block
 * rendered for it. A _device of 0 means that no output is open: both then do nothing, while
 * PollConfigurationChanged goes on trying to open one.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace Engine {
namespace {

constexpr int WantedRate = 48000;
constexpr double QueueAheadSeconds = 0.1;
constexpr double CheckIntervalSeconds = 1.0;
constexpr int BytesPerFrame = 2 * static_cast<int>(sizeof(float));

} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: the audio system does not start (") + SDL_GetError() + ")");
        return nullptr;
    }
    // The constructor is private, so make_unique cannot be used here.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    if (!device->OpenOutput()) {
        Log::Warning(std::string("No sound: no audio output opens (") + SDL_GetError() + ")");
        return nullptr; // the destructor gives the subsystem back
    }
    Log::Info(std::string("Audio output: ") + SDL_GetCurrentAudioDriver() + ", " + std::to_string(device->_sampleRate) + " Hz");
    return device;
}

SdlAudioDevice::~SdlAudioDevice()
{
    // The device has to be closed while the subsystem that owns it is still running.
    CloseOutput();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::OpenOutput()
{
    SDL_AudioSpec want{};
    want.freq = WantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = nullptr; // queued from the main thread
    SDL_AudioSpec have{};
    // SDL converts to what the hardware takes, so the mix stays float stereo at our rate.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0)
        return false;
    _sampleRate = have.freq;
    _outputCount = SDL_GetNumAudioDevices(0);
    // SDL opens a device paused; without this the queue would fill and never drain.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioDevice::CloseOutput()
{
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
    // Makes a second call harmless, as when the destructor runs after a reopen that failed.
    _device = 0;
}

int SdlAudioDevice::FramesToRender(double /*unscaledDeltaSeconds*/)
{
    if (_device == 0)
        return 0;
    // At 48000 Hz the target is 4800 frames; 24000 bytes still queued are 3000 frames, so 1800 are
    // requested.
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(_device)) / BytesPerFrame;
    const int target = static_cast<int>(QueueAheadSeconds * _sampleRate);
    return std::max(0, target - queued);
}

void SdlAudioDevice::Submit(std::span<const float> stereo)
{
    if (_device == 0 || stereo.empty())
        return;
    if (SDL_QueueAudio(_device, stereo.data(), static_cast<Uint32>(stereo.size() * sizeof(float))) != 0)
        Log::Warning(std::string("Audio output refused sound: ") + SDL_GetError());
}

bool SdlAudioDevice::PollConfigurationChanged()
{
    const double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
    if (now - _lastCheckSeconds < CheckIntervalSeconds)
        return false;
    _lastCheckSeconds = now;
    // A device that never reopened also counts as lost, so each check tries again.
    const bool lost = _device == 0 || SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_STOPPED;
    const int outputs = SDL_GetNumAudioDevices(0);
    if (!lost && outputs == _outputCount)
        return false;
    const bool wasOpen = _device != 0;
    CloseOutput();
    const bool reopened = OpenOutput();
    // This count was taken before the reopen, so an output that appeared in between still differs
    // at the next check. It is also stored when the open failed, where OpenOutput leaves the count
    // alone.
    _outputCount = outputs;
    if (reopened)
        Log::Info("Audio output changed: the default output is open again");
    else if (wasOpen)
        Log::Warning(std::string("The audio output went and none opens (") + SDL_GetError() + ")");
    // Losing the output is reported once; later failed attempts return false until one succeeds.
    return reopened || wasOpen;
}

} // namespace Engine
