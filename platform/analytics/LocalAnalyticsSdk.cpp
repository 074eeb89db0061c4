/*
 * Records analytics events in a list and, while submission is on, in a local file of JSON lines.
 * The two public event calls only fill an AnalyticsEvent; Record then marks whether it counts as
 * submitted, writes it out if so and stores it. The list therefore also holds events that were not
 * written to the file.
 */
#include "platform/analytics/LocalAnalyticsSdk.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/serialize/Json.h"

#include <fstream>

namespace Platform::Analytics {

namespace {

Engine::Json::Value ToLine(const AnalyticsEvent& event)
{
    Engine::Json::Value line = Engine::Json::Value::object();
    // The wall-clock time is taken while the line is built, so it is in the file but not in the
    // stored event.
    line["time"] = Engine::Clock::UnixMilliseconds();
    if (event.Kind == AnalyticsEvent::EKind::Design) {
        line["type"] = "design";
        line["name"] = event.Name;
    } else {
        line["type"] = "resource";
        line["flow"] = event.Flow == EResourceFlowType::Source ? "source" : "sink";
        line["currency"] = event.Currency;
        line["amount"] = event.Amount;
        line["itemType"] = event.ItemType;
        line["itemId"] = event.Name;
    }
    return line;
}

} // namespace

void LocalAnalyticsSdk::Initialize()
{
    _initialized = true;
}

void LocalAnalyticsSdk::NewDesignEvent(const std::string& eventName)
{
    AnalyticsEvent event;
    event.Name = eventName;
    Record(std::move(event));
}

void LocalAnalyticsSdk::NewResourceEvent(EResourceFlowType flow, const std::string& currency, float amount,
                                         const std::string& itemType, const std::string& itemId)
{
    AnalyticsEvent event;
    event.Kind = AnalyticsEvent::EKind::Resource;
    event.Name = itemId;
    event.Flow = flow;
    event.Currency = currency;
    event.Amount = amount;
    event.ItemType = itemType;
    Record(std::move(event));
}

std::vector<std::string> LocalAnalyticsSdk::DesignEventNames() const
{
    std::vector<std::string> names;
    for (const auto& event : _events)
        if (event.Kind == AnalyticsEvent::EKind::Design && event.Submitted) names.push_back(event.Name);
    return names;
}

std::string LocalAnalyticsSdk::FilePath()
{
    return Engine::Application::persistentDataPath() + "/" + FileName;
}

void LocalAnalyticsSdk::Record(AnalyticsEvent event)
{
    // Fixed at recording time: switching submission off later does not remove this event from
    // DesignEventNames.
    event.Submitted = _submissionEnabled;
    // The file is opened and closed for each event, so a finished line does not wait in the
    // stream's buffer for the next one.
    if (event.Submitted) {
        // A log of events: appended line by line, a torn last line costs one event at most.
        std::ofstream out(FilePath(), std::ios::app | std::ios::binary);
        if (out)
            out << Engine::Json::ToString(ToLine(event), false) << '\n';
        else
            Engine::Log::Error("[LocalAnalyticsSdk] cannot append to " + FilePath());
    }
    // Reached after a failed open too, so such an event is kept and still marked submitted.
    _events.push_back(std::move(event));
}

} // namespace Platform::Analytics
