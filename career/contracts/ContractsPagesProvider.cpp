/*
 * Finds a page in the save and pairs it with the definition that fits its iteration. Iteration 0
 * comes from the authored collection by way of the garages, any other from the generator. Instance
 * and definition are looked up separately, so either half of a page status can be null. Nothing is
 * cached here: each call reads the save as it is at that moment.
 */
#include "career/contracts/ContractsPagesProvider.h"

#include "career/contracts/ContractsPagesCollection.h"
#include "career/contracts/ContractsPagesDefinitionsGenerator.h"
#include "career/garages/GaragesCollection.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "engine/di/DiContainer.h"

namespace Career {

void ContractsPagesProvider::Inject(Engine::DiContainer& container)
{
    _garages = container.Resolve<GaragesCollection>();
    _pages = container.Resolve<ContractsPagesCollection>();
    _persistent = container.Resolve<Persistent::IPersistentManager>();
    _generator = container.Resolve<ContractsPagesDefinitionsGenerator>();
}

ContractsPageInstance* ContractsPagesProvider::GetPageInstance(std::string_view pageId)
{
    auto game = _persistent->GetInstance<Persistent::GameState>();
    // A save without contract state counts as having no page, which GetPageIteration then reports
    // as iteration 0.
    if (!game || !game->Contracts || !game->Contracts->ContractsPages) return nullptr;
    // The returned pointer leads into the save's own list, so adding or erasing pages can
    // invalidate it. Look the page up again after such a change.
    for (ContractsPageInstance& page : *game->Contracts->ContractsPages)
        if (page.ContractPageId == pageId) return &page;
    return nullptr;
}

int ContractsPagesProvider::GetPageIteration(std::string_view pageId)
{
    const ContractsPageInstance* page = GetPageInstance(pageId);
    return page ? page->Iteration : 0;
}

std::shared_ptr<const ContractsPageDefinition> ContractsPagesProvider::GetPageDefinition(const std::string& pageId)
{
    return GetPageDefinition(pageId, GetPageIteration(pageId));
}

std::shared_ptr<const ContractsPageDefinition> ContractsPagesProvider::GetPageDefinition(const std::string& pageId,
                                                                                        int iteration)
{
    // Generated iterations skip the garage lookup; only iteration 0 needs a garage that names the
    // page.
    if (iteration != 0) return _generator->Get(pageId, iteration);
    const GarageInfo* garage = _garages->GetByContractsPageId(pageId);
    return garage ? _pages->Get(pageId) : nullptr;
}

std::shared_ptr<const ContractsPageDefinition> ContractsPagesProvider::GetGaragePageDefinition(std::string_view garageId) const
{
    const GarageInfo* garage = _garages->Get(garageId);
    if (!garage || garage->ContractsPageDefinition.empty()) return nullptr;
    return _pages->Get(garage->ContractsPageDefinition);
}

ContractPageStatusPayload ContractsPagesProvider::RequestPageStatus(const std::string& pageId)
{
    return {GetPageDefinition(pageId), GetPageInstance(pageId)};
}

std::vector<ContractStatusPayload> ContractsPagesProvider::RequestPageContracts(const std::string& pageId)
{
    std::vector<ContractStatusPayload> pairs;
    const std::shared_ptr<const ContractsPageDefinition> definition = GetPageDefinition(pageId);
    ContractsPageInstance* instance = GetPageInstance(pageId);
    if (!definition) return pairs;
    for (std::size_t i = 0; i < definition->Contracts.size(); ++i) {
        // Contracts are paired by index. With three defined and two saved, the third pair holds a
        // null instance; saved contracts beyond the definition are left out.
        ContractInstance* contract =
            instance && instance->Contracts && i < instance->Contracts->size() ? &(*instance->Contracts)[i] : nullptr;
        // Shares the page's ownership, so the pair outlives a cleared generator cache.
        pairs.push_back({std::shared_ptr<const ContractDefinition>(definition, &definition->Contracts[i]), contract});
    }
    return pairs;
}

} // namespace Career
