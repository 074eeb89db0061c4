#pragma once
// The desktop has no vibrator motor: this one records every pattern it is asked to play, so the
// game (and its tests) can see what a phone would have felt.
#include "platform/vibration/IVibrator.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace Platform {

struct PlayedVibration {
    enum class EKind { Effect, LegacyOneShot, LegacyPattern, Cancel };

    EKind Kind = EKind::Effect;
    // For legacy calls Amplitudes is empty (full strength); a one-shot has timings {0, ms}.
    VibrationEffect Effect;

    // Total length of the on and off segments in milliseconds.
    int64_t DurationMilliseconds() const;

    friend bool operator==(const PlayedVibration&, const PlayedVibration&) = default;
};

// Readable test failures.
void PrintTo(const PlayedVibration& played, std::ostream* out);

class DesktopVibrator : public IVibrator {
public:
    explicit DesktopVibrator(bool hasAmplitudeControl = true);

    bool HasVibrator() const override { return true; }
    bool HasAmplitudeControl() const override { return _hasAmplitudeControl; }

    void Vibrate(const VibrationEffect& effect) override;
    void Vibrate(int64_t milliseconds) override;
    void Vibrate(const std::vector<int64_t>& timings, int repeat) override;
    void Cancel() override;

    const std::vector<PlayedVibration>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

private:
    bool _hasAmplitudeControl;
    std::vector<PlayedVibration> _played;
};

} // namespace Platform
