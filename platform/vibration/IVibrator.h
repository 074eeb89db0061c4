#pragma once
// The device's vibrator service, shaped like the phone platform's: effects with per-segment
// amplitudes on newer platform levels, plain on/off patterns at full strength on older ones.
#include "platform/vibration/VibrationEffect.h"

#include <cstdint>
#include <vector>

namespace Platform {

class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual bool HasVibrator() const = 0;
    virtual bool HasAmplitudeControl() const = 0;

    // Newer platform levels.
    virtual void Vibrate(const VibrationEffect& effect) = 0;
    // Older platform levels: full strength.
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual void Vibrate(const std::vector<int64_t>& timings, int repeat) = 0;

    virtual void Cancel() = 0;
};

} // namespace Platform
