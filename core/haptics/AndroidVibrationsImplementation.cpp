/*
 * Sends vibration requests to the system vibrator and picks the call form by the platform's API
 * level. From EffectsApiLevel on, requests become VibrationEffect objects; below it the plain
 * duration calls are used and amplitudes are dropped. The static methods share one connection
 * record, which OnEnable opens and Disconnect resets.
 */
#include "core/haptics/AndroidVibrationsImplementation.h"

#include "engine/io/Device.h"
#include "platform/vibration/SystemVibrator.h"
#include "platform/vibration/VibrationEffect.h"

namespace Core {

namespace {

using Platform::VibrationEffect;

struct VibratorConnection {
    bool connected = false;
    int defaultAmplitude = VibrationEffect::DefaultAmplitude;
};

VibratorConnection& Connection()
{
    // Created on first use and shared by every caller, so the static methods work without an
    // instance.
    static VibratorConnection connection;
    return connection;
}

// The service is asked for at every call rather than kept, so a vibrator replaced later (tests,
// the headless player) is never reached through a stale pointer. Unconnected calls do nothing.
Platform::IVibrator* Vibrator()
{
    return Connection().connected ? &Platform::SystemVibrator::Get() : nullptr;
}

bool HasEffects()
{
    return AndroidVibrationsImplementation::getSDKInt() >= AndroidVibrationsImplementation::EffectsApiLevel;
}

} // namespace

void AndroidVibrationsImplementation::OnEnable()
{
    auto& connection = Connection();
    connection.connected = true;
    if (HasEffects())
        connection.defaultAmplitude = VibrationEffect::DefaultAmplitude;
}

// Without an amplitude, the connection's default is passed to the other overload, but only where
// effects exist.
void AndroidVibrationsImplementation::CreateOneShot(int64_t milliseconds)
{
    if (!Vibrator())
        return;
    if (HasEffects())
        CreateOneShot(milliseconds, Connection().defaultAmplitude);
    else
        Vibrator()->Vibrate(milliseconds);
}

void AndroidVibrationsImplementation::CreateOneShot(int64_t milliseconds, int amplitude)
{
    auto* vibrator = Vibrator();
    if (!vibrator)
        return;
    if (HasEffects())
        vibrator->Vibrate(VibrationEffect::CreateOneShot(milliseconds, amplitude));
    else
        vibrator->Vibrate(milliseconds);
}

void AndroidVibrationsImplementation::CreateWaveform(const std::vector<int64_t>& timings, int repeat)
{
    auto* vibrator = Vibrator();
    if (!vibrator)
        return;
    // Both forms take the same repeat value: an index into timings to loop from, or -1 to play
    // once.
    if (HasEffects())
        vibrator->Vibrate(VibrationEffect::CreateWaveform(timings, repeat));
    else
        vibrator->Vibrate(timings, repeat);
}

void AndroidVibrationsImplementation::CreateWaveform(const std::vector<int64_t>& timings,
                                                     const std::vector<int>& amplitudes, int repeat)
{
    auto* vibrator = Vibrator();
    if (!vibrator)
        return;
    // On older systems the rhythm stays but the strength is lost: {0, 50, 0, 250} still runs 50
    // and then 250 ms, both at the device's own level.
    if (HasEffects())
        vibrator->Vibrate(VibrationEffect::CreateWaveform(timings, amplitudes, repeat));
    else
        vibrator->Vibrate(timings, repeat);
}

// Also false before OnEnable has run, whatever the hardware.
bool AndroidVibrationsImplementation::HasVibrator()
{
    auto* vibrator = Vibrator();
    return vibrator && vibrator->HasVibrator();
}

bool AndroidVibrationsImplementation::HasAmplituideControl()
{
    auto* vibrator = Vibrator();
    // Hardware support is not enough: without effects there is no call that could carry an
    // amplitude.
    return vibrator && HasEffects() && vibrator->HasAmplitudeControl();
}

void AndroidVibrationsImplementation::Cancel()
{
    if (auto* vibrator = Vibrator())
        vibrator->Cancel();
}

int AndroidVibrationsImplementation::getSDKInt()
{
    return Engine::Device::platformApiLevel();
}

void AndroidVibrationsImplementation::Disconnect()
{
    // A fresh record clears the flag and restores the default amplitude. Calls do nothing until
    // OnEnable runs again.
    Connection() = VibratorConnection{};
}

} // namespace Core
