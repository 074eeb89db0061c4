#pragma once
// The social SDK as the game sees it: started once, it records app activations (installs and
// openings) and obeys the player's consent to tracking.
#include <functional>

namespace Platform::Social {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetLimitEventUsage(bool limit) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
};

} // namespace Platform::Social
