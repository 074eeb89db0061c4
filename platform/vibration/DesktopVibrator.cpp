/*
 * Brings the effect, legacy and cancel calls into one timings form and lists them in call order,
 * tagged by kind.
 */
#include "platform/vibration/DesktopVibrator.h"

#include <numeric>
#include <ostream>

namespace Platform {

int64_t PlayedVibration::DurationMilliseconds() const
{
    // The 64-bit seed sets the type of the sum. Timings {0, 40, 20, 40} give 100; a repeat is not
    // counted.
    return std::accumulate(Effect.Timings.begin(), Effect.Timings.end(), int64_t{0});
}

void PrintTo(const PlayedVibration& played, std::ostream* out)
{
    // Indexed by the enum's value, so the order here must match EKind.
    static constexpr const char* kinds[] = {"Effect", "LegacyOneShot", "LegacyPattern", "Cancel"};
    *out << kinds[static_cast<int>(played.Kind)] << " timings {";
    for (auto t : played.Effect.Timings)
        *out << ' ' << t;
    *out << " } amplitudes {";
    for (auto a : played.Effect.Amplitudes)
        *out << ' ' << a;
    *out << " } repeat " << played.Effect.Repeat;
}

DesktopVibrator::DesktopVibrator(bool hasAmplitudeControl)
    : _hasAmplitudeControl(hasAmplitudeControl)
{
}

void DesktopVibrator::Vibrate(const VibrationEffect& effect)
{
    _played.push_back({PlayedVibration::EKind::Effect, effect});
}

void DesktopVibrator::Vibrate(int64_t milliseconds)
{
    // The empty off segment in front puts the on time at index 1, as in a waveform.
    _played.push_back({PlayedVibration::EKind::LegacyOneShot, VibrationEffect{{0, milliseconds}, {}, -1}});
}

void DesktopVibrator::Vibrate(const std::vector<int64_t>& timings, int repeat)
{
    _played.push_back({PlayedVibration::EKind::LegacyPattern, VibrationEffect{timings, {}, repeat}});
}

void DesktopVibrator::Cancel()
{
    // Empty timings make its duration 0; earlier entries stay.
    _played.push_back({PlayedVibration::EKind::Cancel, {}});
}

} // namespace Platform
