#pragma once
// Counts statistics toward the current contract of a page: adds reports within the targets,
// sets the garage level, and announces a contract that becomes fulfilled.
#include "career/contracts/EContractStatistic.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <string>

namespace Engine {
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Career {

class ContractsPagesProvider;
class OwnedGaragesManager;
class PopularitySystem;
struct ContractDefinition;
struct ContractInstance;
struct ContractsPageInstance;
struct GaragesCollection;

class ContractsProgressReporter : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;

    // To the selected garage's page; dropped while popularity is locked or no garage is selected.
    void ReportProgress(EContractStatistic statistic, int amount);
    // Adds to the counter of the page's current contract (saturating); UpgradeGarage is only set.
    void ReportProgress(EContractStatistic statistic, int amount, const std::string& contractsPageId);
    // The counter of the page's current contract; -1 when it has none or the page is unusable.
    int GetStat(EContractStatistic statistic, const std::string& contractPageId);
    // Writes the counter within [0, target]; a contract fulfilled by the write is announced.
    void SetStat(EContractStatistic statistic, int newValue, const std::string& contractPageId);
    // UpgradeGarage of the garage's page set to the owned garage's level.
    void UpdateGaragesUpgradeProgress(const std::string& garageId);
    // The page id of the selected garage, empty when none is selected or it has no page.
    std::string SelectedGaragePageId();

private:
    struct Current {
        ContractsPageInstance* Page = nullptr;
        const ContractDefinition* Definition = nullptr;
        ContractInstance* Instance = nullptr;
        int ConditionIndex = -1;
    };
    // The current contract and the statistic's counter in it; Page is null when logged unusable.
    Current FindCurrent(EContractStatistic statistic, const std::string& pageId);

    PopularitySystem* _popularity = nullptr;
    Persistent::IPersistentManager* _persistent = nullptr;
    const GaragesCollection* _garages = nullptr;
    OwnedGaragesManager* _ownedGarages = nullptr;
    ContractsPagesProvider* _provider = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Career
