/*
 * Gives career tests a working set of services with nothing written to disk. The wallet and the
 * analytics share one save and one bus, so what a test does through the wallet can be read back
 * from either, and analytics events end up as text in the SDK's list.
 */
#pragma once
// Shared by the career tests: a save in memory, a signal bus with every signal declared, the
// real wallet and an analytics manager over a recording SDK.
#include "career/wallet/WalletService.h"
#include "core/catalogues/CarsCollection.h"
#include "core/signals/SignalCatalogue.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "services/analytics/AnalyticsManager.h"
#include "tests/support/MemoryPersistentManager.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace CareerTesting {

class RecordingSdk : public Platform::Analytics::IAnalyticsSdk {
public:
    std::vector<std::string> Events;

    void Initialize() override {}
    void NewDesignEvent(const std::string& name) override { Events.push_back(name); }
    void NewResourceEvent(Platform::Analytics::EResourceFlowType, const std::string& currency, float amount,
                          const std::string&, const std::string& item) override
    {
        // The amount loses its fraction: 12.9 is recorded as 12, between the currency and the
        // item.
        Events.push_back(currency + " " + std::to_string(static_cast<int>(amount)) + " " + item);
    }
    void SetEnabledEventSubmission(bool) override {}
};

struct CareerTestWorld {
    CareerTestWorld()
    {
        // Declares the signals type by type, ahead of the analytics manager that is handed the
        // bus.
        Core::Signals::AllSignals::ForEach([this]<typename T>() { Bus.DeclareSignal<T>(); });
        Analytics.Construct(Persistent, Bus, Sdk);
    }

    // Members are built in this order, and the wallet takes the save and the bus in its
    // initialiser, so it has to stay below both.
    Engine::Testing::MemoryPersistentManager Persistent;
    Engine::SignalBus Bus;
    RecordingSdk Sdk;
    Services::AnalyticsManager Analytics;
    Career::WalletService Wallet{Persistent, Bus};
};

// Whether an error line containing the text was logged.
inline bool LoggedError(const Engine::LogCapture& log, std::string_view text)
{
    // Both must hold for one entry: the text in a warning does not count.
    return std::ranges::any_of(log.Entries(), [text](const Engine::LogEntry& entry) {
        return entry.level == Engine::LogLevel::Error && entry.text.find(text) != std::string::npos;
    });
}

inline Cars::CarInfo Car(const std::string& id, int tier, Cars::ERarity rarity = Cars::ERarity::Common, int stars = 1)
{
    Cars::CarInfo car;
    car.Id = id;
    car.Tier = tier;
    car.Rarity = rarity;
    car.Stars = stars;
    return car;
}

} // namespace CareerTesting
