#pragma once
// The analytics SDK as the game sees it: named design events and currency resource events.
// Its keys come from its own configuration.
#include <string>

namespace Platform::Analytics {

enum class EResourceFlowType { Source = 1, Sink = 2 };

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& eventName) = 0;
    virtual void NewResourceEvent(EResourceFlowType flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    // Off: events are dropped instead of sent.
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
};

} // namespace Platform::Analytics
