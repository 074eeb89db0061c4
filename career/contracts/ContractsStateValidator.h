#pragma once
// Keeps the saved contracts consistent with the authored garages and pages, and moves a
// page's current contract on once it is completed. Runs when the systems are initialised and
// after every contract, special-job and page completion.
#include "core/signals/ContractsSignals.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"

#include <vector>

namespace Engine {
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent
namespace Tutorial {
class TutorialController;
} // namespace Tutorial

namespace Career {

class ContractsPagesCollection;
class ContractsPagesProvider;
class ContractsProgressReporter;
class OwnedGaragesManager;
struct ContractsSystemState;
struct GaragesCollection;

class ContractsStateValidator : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;

    // Configuration checks, then a validation pass.
    void Initialize();
    void ValidateState();

private:
    void AddMissingPages(ContractsSystemState& state);
    void FitPages(ContractsSystemState& state);
    void CompleteFirstContractAfterTutorial(ContractsSystemState& state);
    void SelectCurrentContracts(ContractsSystemState& state);

    Engine::SignalBus* _signalBus = nullptr;
    Persistent::IPersistentManager* _persistent = nullptr;
    const GaragesCollection* _garages = nullptr;
    const ContractsPagesCollection* _pagesCollection = nullptr;
    OwnedGaragesManager* _ownedGarages = nullptr;
    ContractsPagesProvider* _pages = nullptr;
    ContractsProgressReporter* _reporter = nullptr;
    Tutorial::TutorialController* _tutorial = nullptr; // none: the tutorial is not completed
    std::vector<Contracts::Signals::ContractChangedSignal> _contractChangedSignalsToFire;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

} // namespace Career
