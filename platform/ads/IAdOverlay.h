#pragma once
// What the simulated networks show while an ad plays: a full-screen window with the unit, how
// the ad will end, the countdown and a Skip button (skip ends the ad at once, as scripted).
// Without an overlay (or a renderer) the ad is only a timer.
#include "platform/ads/SimulatedAdSettings.h"

#include <functional>
#include <string>

namespace Platform::Ads {

class IAdOverlay {
public:
    virtual ~IAdOverlay() = default;
    virtual void Show(const std::string& unitId, ESimulatedAdOutcome outcome, float seconds, std::function<void()> skip) = 0;
    virtual void Countdown(float secondsLeft) = 0;
    virtual void Hide() = 0;
};

} // namespace Platform::Ads
