/*
 * Builds effects whose even indices are off segments and odd indices on segments.
 */
#include "platform/vibration/VibrationEffect.h"

#include <cstddef>

namespace Platform {

VibrationEffect VibrationEffect::CreateOneShot(int64_t milliseconds, int amplitude)
{
    // For 50 ms at amplitude 200 this gives timings {0, 50} and amplitudes {0, 200}.
    return VibrationEffect{{0, milliseconds}, {0, amplitude}, -1};
}

VibrationEffect VibrationEffect::CreateWaveform(std::vector<int64_t> timings, int repeat)
{
    // Without amplitudes the on segments (odd indices) play at the default strength.
    std::vector<int> amplitudes(timings.size(), 0);
    // Three timings give amplitudes {0, -1, 0}; an empty list or a single timing gets no on
    // segment.
    for (std::size_t i = 1; i < amplitudes.size(); i += 2)
        amplitudes[i] = DefaultAmplitude;
    return VibrationEffect{std::move(timings), std::move(amplitudes), repeat};
}

VibrationEffect VibrationEffect::CreateWaveform(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat)
{
    return VibrationEffect{std::move(timings), std::move(amplitudes), repeat};
}

} // namespace Platform
