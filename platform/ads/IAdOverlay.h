#pragma once
// What the simulated networks show while an ad plays. Headless runs use no overlay (the ad is
// only a timer); a window draws a full-screen panel with the countdown.
#include <string>

namespace Platform::Ads {

class IAdOverlay {
public:
    virtual ~IAdOverlay() = default;
    virtual void Show(const std::string& unitId, float seconds) = 0;
    virtual void Countdown(float secondsLeft) = 0;
    virtual void Hide() = 0;
};

} // namespace Platform::Ads
