#pragma once
// The analytics SDK played locally: every submitted event is appended as one JSON line to
// "analytics.jsonl" in the persistent folder, and every event is kept in memory for tests.
#include "platform/analytics/IAnalyticsSdk.h"

#include <string>
#include <vector>

namespace Platform::Analytics {

struct AnalyticsEvent {
    enum class EKind { Design, Resource };
    EKind Kind = EKind::Design;
    std::string Name; // design events; resource events: the item id
    EResourceFlowType Flow = EResourceFlowType::Source;
    std::string Currency;
    float Amount = 0.0f;
    std::string ItemType;
    bool Submitted = true; // false: dropped because submission was off
};

class LocalAnalyticsSdk : public IAnalyticsSdk {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    void Initialize() override;
    void NewDesignEvent(const std::string& eventName) override;
    void NewResourceEvent(EResourceFlowType flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId) override;
    void SetEnabledEventSubmission(bool enabled) override { _submissionEnabled = enabled; }

    bool initialized() const { return _initialized; }
    bool submissionEnabled() const { return _submissionEnabled; }
    const std::vector<AnalyticsEvent>& events() const { return _events; }
    // Names of the submitted design events, in order.
    std::vector<std::string> DesignEventNames() const;
    void ClearEvents() { _events.clear(); }

    static std::string FilePath();

private:
    void Record(AnalyticsEvent event);

    bool _initialized = false;
    bool _submissionEnabled = true;
    std::vector<AnalyticsEvent> _events;
};

} // namespace Platform::Analytics
