/*
 * Holds the authored pages as shared constant objects, so callers can keep a page without copying
 * it and none can change it. Load reads the resource, builds the list and runs the condition
 * checks, whose faults are logged but remove nothing. The garage check is separate, as it needs
 * the garages collection.
 */
#include "career/contracts/ContractsPagesCollection.h"

#include "career/contracts/EContractStatisticUtil.h"
#include "career/garages/GaragesCollection.h"
#include "engine/assets/JsonResource.h"
#include "engine/core/Log.h"

#include <set>

namespace Career {

ContractsPagesCollection::ContractsPagesCollection(Settings settings)
{
    // The settings were taken by value, so each page can be moved out of them instead of copied.
    for (ContractsPageDefinition& page : settings.Pages)
        _pages.push_back(std::make_shared<const ContractsPageDefinition>(std::move(page)));
}

ContractsPagesCollection ContractsPagesCollection::Load()
{
    ContractsPagesCollection pages(Engine::LoadJsonResource<Settings>(ResourceName));
    pages.CheckConfiguration();
    return pages;
}

std::shared_ptr<const ContractsPageDefinition> ContractsPagesCollection::Get(std::string_view pageId) const
{
    // A linear search in authored order, so of two pages with the same id the later one is
    // unreachable.
    for (const auto& page : _pages)
        if (page->Id == pageId) return page;
    return nullptr;
}

bool ContractsPagesCollection::CheckConfiguration() const
{
    bool valid = true;
    for (const auto& page : _pages)
        for (std::size_t c = 0; c < page->Contracts.size(); ++c) {
            const std::string where =
                std::string(ResourceName) + ", page " + page->Id + ", contract " + std::to_string(c);
            std::set<EContractStatistic> seen;
            for (const ContractCondition& condition : page->Contracts[c].Conditions) {
                // The call stands left of the && so that it runs, and logs, for every condition
                // even after an earlier fault.
                valid = condition.CheckConfiguration(where) && valid;
                if (seen.insert(condition.Statistic).second) continue;
                // Only the first condition of a statistic is counted: the contract could never be fulfilled.
                Engine::Log::Error(where + ": statistic " + EContractStatisticUtil::ToLogName(condition.Statistic) +
                                   " is asked twice");
                valid = false;
            }
        }
    return valid;
}

bool ContractsPagesCollection::CheckGarages(const GaragesCollection& garages) const
{
    bool valid = true;
    // An empty id is refused before the lookup, which could otherwise match a page authored
    // without an id.
    for (const GarageInfo& garage : garages.Garages)
        if (garage.ContractsPageDefinition.empty() || !Get(garage.ContractsPageDefinition)) {
            Engine::Log::Error("AchievementsTree is null for garage: " + garage.Id);
            valid = false;
        }
    return valid;
}

} // namespace Career
