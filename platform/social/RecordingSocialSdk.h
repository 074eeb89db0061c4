/*
 * Turns each command into a line of text, such as "LimitEventUsage=true", so that a sequence of
 * calls can be compared as plain strings.
 */
#pragma once
// The social SDK played locally: starts at once and records every call, in order.
#include "platform/social/ISocialSdk.h"

#include <string>
#include <vector>

namespace Platform::Social {

class RecordingSocialSdk : public ISocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete) override
    {
        _calls.push_back("Init");
        // Set before the callback runs, so a callback that asks IsInitialized sees true, and the
        // calls it makes are listed after "Init".
        _initialized = true;
        if (onInitComplete) onInitComplete();
    }
    void ActivateApp() override { _calls.push_back("ActivateApp"); }
    void SetLimitEventUsage(bool limit) override { _calls.push_back(std::string("LimitEventUsage=") + (limit ? "true" : "false")); }
    void SetAdvertiserTrackingEnabled(bool enabled) override
    {
        _calls.push_back(std::string("AdvertiserTracking=") + (enabled ? "true" : "false"));
    }
    void SetAutoLogAppEventsEnabled(bool enabled) override
    {
        _calls.push_back(std::string("AutoLogAppEvents=") + (enabled ? "true" : "false"));
    }

    // Refers to the live list: later calls grow it. ClearCalls empties it but leaves the
    // initialized flag as it was.
    const std::vector<std::string>& calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }

private:
    bool _initialized = false;
    std::vector<std::string> _calls;
};

} // namespace Platform::Social
