#include "career/contracts/ContractsManager.h"

#include "career/garages/GaragesCollection.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/di/DiContainer.h"

namespace Career {

void ContractsManager::Inject(Engine::DiContainer& container)
{
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _garages = container.TryResolve<GaragesCollection>();
}

bool ContractsManager::TryGetActiveSpecialJob(std::shared_ptr<GameJob>& job)
{
    auto game = _persistent->GetInstance<Persistent::GameState>();
    job = game && game->Contracts ? game->Contracts->SelectedSpecialJob : nullptr;
    return job && job->IsActive && !job->Completed;
}

ContractPageStatusPayload ContractsManager::RequestCurrentContractsPageStatus()
{
    ContractPageStatusPayload payload;
    auto game = _persistent->GetInstance<Persistent::GameState>();
    if (!game || !game->Garages || !game->Contracts || !game->Contracts->ContractsPages) return payload;
    const OwnedGarageInfo* selected = game->Garages->TryGetSelectedGarageInfo();
    const GarageInfo* garage = selected && _garages ? _garages->Get(selected->GarageId) : nullptr;
    if (!garage) return payload;
    for (ContractsPageInstance& page : *game->Contracts->ContractsPages)
        if (page.ContractPageId == garage->ContractsPageDefinition) {
            payload.PageInstance = &page;
            break;
        }
    return payload;
}

const ContractsPageInstance* ContractsManager::GetContractsPageInstance(const std::string& pageId)
{
    auto game = _persistent->GetInstance<Persistent::GameState>();
    if (!game || !game->Contracts || !game->Contracts->ContractsPages) return nullptr;
    for (const ContractsPageInstance& page : *game->Contracts->ContractsPages)
        if (page.ContractPageId == pageId) return &page;
    return nullptr;
}

bool ContractsManager::IsPageUnlocked(const std::string& pageId)
{
    const GarageInfo* garage = _garages ? _garages->GetByContractsPageId(pageId) : nullptr;
    auto game = _persistent->GetInstance<Persistent::GameState>();
    if (!garage || !game || !game->Garages || !game->Garages->OwnedGarages) return false;
    for (const OwnedGarageInfo& owned : *game->Garages->OwnedGarages)
        if (owned.GarageId == garage->Id) return true;
    return false;
}

bool ContractsManager::IsPageCompleted(const std::string& pageId)
{
    const ContractsPageInstance* page = GetContractsPageInstance(pageId);
    if (!page || !page->Contracts || page->Contracts->empty() || !IsPageUnlocked(pageId)) return false;
    for (const ContractInstance& contract : *page->Contracts)
        if (!contract.RewardClaimed) return false;
    return true;
}

void ContractsManager::ReportProgress(EContractStatistic /*statistic*/, int /*amount*/) {}

} // namespace Career
