#pragma once
// The bridge to the device vibrator service. Its operations are static and shared by every
// caller; they work once the component has been enabled on its persistent object. Effects with
// amplitudes need platform level 26; below it the old full-strength calls are used.
#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace Core {

class AndroidVibrationsImplementation : public Engine::Component {
public:
    static constexpr int EffectsApiLevel = 26;

    void OnEnable() override;

    static void CreateOneShot(int64_t milliseconds);
    static void CreateOneShot(int64_t milliseconds, int amplitude);
    static void CreateWaveform(const std::vector<int64_t>& timings, int repeat);
    static void CreateWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat);
    static bool HasVibrator();
    static bool HasAmplituideControl();
    static void Cancel();
    // The platform level, read at every call; -1 when it cannot be read.
    static int getSDKInt();

    // Forgets the connection to the vibrator (tests start each case unconnected).
    static void Disconnect();
};

} // namespace Core
