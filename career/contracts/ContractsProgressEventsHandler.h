#pragma once
// Turns game events into contract reports of amount 1, and garage upgrades of the selected
// garage into its level. Subscribes once, at start, and stays subscribed.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"

#include <vector>

namespace Engine {
class SignalBus;
} // namespace Engine
namespace Garage::Signals {
class GarageUpgradedSignal;
} // namespace Garage::Signals

namespace Career {

class ContractsProgressReporter;
class OwnedGaragesManager;
class PopularitySystem;
enum class EContractStatistic;

class ContractsProgressEventsHandler : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void Start() override;

private:
    template <typename TSignal>
    void Count(EContractStatistic statistic);
    void OnGarageUpgraded(const Garage::Signals::GarageUpgradedSignal& signal);

    Engine::SignalBus* _signalBus = nullptr;
    ContractsProgressReporter* _reporter = nullptr;
    PopularitySystem* _popularity = nullptr;
    OwnedGaragesManager* _ownedGarages = nullptr;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

} // namespace Career
