/*
 * Writes statistics into the counters of a page's current contract. A report finds the selected
 * garage's page, reads the counter through GetStat, adds the amount and hands the sum to SetStat,
 * which clamps and stores it and announces a newly fulfilled contract. Garage levels skip the
 * addition and go straight to SetStat. GetStat and SetStat both start from FindCurrent, so a page
 * with a bad index or missing counters is left untouched.
 */
#include "career/contracts/ContractsProgressReporter.h"

#include "career/contracts/ContractsPagesProvider.h"
#include "career/garages/GaragesCollection.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/popularity/PopularitySystem.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/ContractsSignals.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <algorithm>

namespace Career {

void ContractsProgressReporter::Inject(Engine::DiContainer& container)
{
    _popularity = container.Resolve<PopularitySystem>();
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _garages = container.Resolve<GaragesCollection>();
    _ownedGarages = container.Resolve<OwnedGaragesManager>();
    _provider = container.Resolve<ContractsPagesProvider>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

std::string ContractsProgressReporter::SelectedGaragePageId()
{
    const OwnedGarageInfo* selected = _ownedGarages->TryGetSelectedGarage();
    const GarageInfo* garage = selected ? _garages->Get(selected->GarageId) : nullptr;
    return garage ? garage->ContractsPageDefinition : std::string();
}

void ContractsProgressReporter::ReportProgress(EContractStatistic statistic, int amount)
{
    if (!_popularity->IsUnlocked()) return;
    const std::string pageId = SelectedGaragePageId();
    // An empty id ends the report quietly, before FindCurrent would log an error for it.
    if (pageId.empty()) return;
    ReportProgress(statistic, amount, pageId);
}

void ContractsProgressReporter::ReportProgress(EContractStatistic statistic, int amount, const std::string& contractsPageId)
{
    // The garage level is an absolute value, not a sum of reports; UpdateGaragesUpgradeProgress
    // writes it instead.
    if (statistic == EContractStatistic::UpgradeGarage) return;
    const int current = GetStat(statistic, contractsPageId);
    // SetStat stores nothing below 0, so -1 cannot be mistaken for a counter it wrote.
    if (current == -1) return;
    SetStat(statistic, ContractInstance::AddProgress(current, amount), contractsPageId);
}

ContractsProgressReporter::Current ContractsProgressReporter::FindCurrent(EContractStatistic statistic,
                                                                          const std::string& pageId)
{
    Current found;
    ContractsPageInstance* page = _provider->GetPageInstance(pageId);
    if (!page) {
        Engine::Log::Error("ContractPage instance with given id doesn't exist: " + pageId);
        return found;
    }
    const auto definition = _provider->GetPageDefinition(pageId);
    const int index = page->CurrentContractIndex;
    const int count = definition ? static_cast<int>(definition->Contracts.size()) : 0;
    const int saved = page->Contracts ? static_cast<int>(page->Contracts->size()) : 0;
    // The index must fit both lists, since definition and save can differ in length: index 2 with
    // three defined and two saved contracts is refused. Page is still null in the result, which
    // callers take as unusable.
    if (index < 0 || index >= count || index >= saved) {
        Engine::Log::Error(Engine::Format("CurrentContractIndex is invalid. Index: {0}, ", index));
        return found;
    }
    found.Page = page;
    found.Definition = &definition->Contracts[static_cast<std::size_t>(index)];
    found.Instance = &(*page->Contracts)[static_cast<std::size_t>(index)];
    // Page is already set here, so a statistic the contract does not track gives a usable page
    // with ConditionIndex -1, and nothing is logged.
    const int condition = found.Definition->GetConditionIndex(statistic);
    const auto& progress = found.Instance->Progress;
    // Counters that do not fit the definition wait for the validator to size them.
    if (condition >= 0 && progress && condition < static_cast<int>(progress->size())) found.ConditionIndex = condition;
    return found;
}

int ContractsProgressReporter::GetStat(EContractStatistic statistic, const std::string& contractPageId)
{
    const Current current = FindCurrent(statistic, contractPageId);
    if (!current.Page || current.ConditionIndex < 0) return -1;
    return (*current.Instance->Progress)[static_cast<std::size_t>(current.ConditionIndex)];
}

void ContractsProgressReporter::SetStat(EContractStatistic statistic, int newValue, const std::string& contractPageId)
{
    const Current current = FindCurrent(statistic, contractPageId);
    if (!current.Page || current.ConditionIndex < 0) return;
    // Taken before the write, so that the signal is limited to the step from open to fulfilled.
    const bool wasFulfilled = current.Definition->IsCompleted(*current.Instance);
    // A target of 0 or less becomes 0, because std::clamp needs a lower bound no greater than the
    // upper one. With a target of 5, a new value of 7 is stored as 5.
    const int target = std::max(current.Definition->Conditions[static_cast<std::size_t>(current.ConditionIndex)].Value, 0);
    (*current.Instance->Progress)[static_cast<std::size_t>(current.ConditionIndex)] = std::clamp(newValue, 0, target);
    // Handlers may reshape the saved pages, as ContractsStateValidator does, so nothing after the
    // signal reads current.
    if (current.Definition->IsCompleted(*current.Instance) && !wasFulfilled) {
        current.Instance->RewardClaimed = false;
        _signalBus->Fire(Contracts::Signals::ContractCompletedSignal(contractPageId, current.Page->Iteration,
                                                                      current.Page->CurrentContractIndex));
    }
    _persistent->SetDirty<Persistent::GameState>();
}

void ContractsProgressReporter::UpdateGaragesUpgradeProgress(const std::string& garageId)
{
    const GarageInfo* garage = _garages->Get(garageId);
    if (!garage || garage->ContractsPageDefinition.empty()) {
        Engine::Log::Error("Achievements tree is null for garage " + garageId);
        return;
    }
    // The level replaces the counter, so repeating the call does no harm: level 3 against a target
    // of 5 stores 3 each time.
    if (const OwnedGarageInfo* owned = _ownedGarages->TryGetOwnedGarage(garageId))
        SetStat(EContractStatistic::UpgradeGarage, owned->Level, garage->ContractsPageDefinition);
    else
        Engine::Log::Info("Couldn't get owned garage: " + garageId);
}

} // namespace Career
