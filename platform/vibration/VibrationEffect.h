#pragma once
#include <cstdint>
#include <vector>

namespace Platform {

// One vibration effect. Timings are milliseconds of alternating off and on segments, starting
// with off; amplitudes (1-255, 0 = off, DefaultAmplitude = the device's choice) go with them.
struct VibrationEffect {
    static constexpr int DefaultAmplitude = -1;

    std::vector<int64_t> Timings;
    std::vector<int> Amplitudes;
    int Repeat = -1; // index to repeat from; -1 plays once

    static VibrationEffect CreateOneShot(int64_t milliseconds, int amplitude);
    static VibrationEffect CreateWaveform(std::vector<int64_t> timings, int repeat);
    static VibrationEffect CreateWaveform(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat);

    friend bool operator==(const VibrationEffect&, const VibrationEffect&) = default;
};

} // namespace Platform
