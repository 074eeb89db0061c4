/*
 * Holds the contract progress that goes into the save and repairs its numbers in place. Validate
 * first makes sure a page list exists, then walks pages, contracts and progress counters and hands
 * each number to SaveFieldRepair with a lower bound of 0. It has no upper bounds, because this
 * struct knows nothing of the authored pages.
 */
#pragma once
// Contract pages of every garage and the special job last accepted.
#include "career/contracts/ContractsPageInstance.h"
#include "career/jobs/GameJob.h"
#include "core/save/ISelfValidate.h"
#include "core/save/SaveFieldRepair.h"
#include "engine/serialize/JsonFields.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Career {

struct ContractsSystemState : Persistent::ISelfValidate {
    std::optional<std::vector<ContractsPageInstance>> ContractsPages; // none until validated
    std::shared_ptr<GameJob> SelectedSpecialJob;
    std::string SelectedSpecialJobPageId;
    int SelectedSpecialJobContractIndex = 0;

    void Validate() override
    {
        // From here on the list exists, possibly empty, so the loop can dereference it without a
        // check.
        if (!ContractsPages) ContractsPages.emplace();
        // Counters only rise from 0. Which contract is current is checked against the page
        // definitions by the contracts validation.
        for (std::size_t p = 0; p < ContractsPages->size(); ++p) {
            ContractsPageInstance& page = (*ContractsPages)[p];
            // The path tells which saved number was repaired: the second counter of the first
            // contract on the third page is
            // "Contracts.ContractsPages[2].Contracts[0].Progress[1]".
            const std::string field = "Contracts.ContractsPages[" + std::to_string(p) + "]";
            Persistent::SaveFieldRepair::AtLeast(page.CurrentContractIndex, 0, field + ".CurrentContractIndex");
            Persistent::SaveFieldRepair::AtLeast(page.Iteration, 0, field + ".Iteration");
            // A page without contracts, like a contract without progress below, keeps its empty
            // optional and is passed over.
            if (!page.Contracts) continue;
            for (std::size_t c = 0; c < page.Contracts->size(); ++c) {
                std::optional<std::vector<int>>& progress = (*page.Contracts)[c].Progress;
                if (!progress) continue;
                for (std::size_t i = 0; i < progress->size(); ++i)
                    Persistent::SaveFieldRepair::AtLeast((*progress)[i], 0, field + ".Contracts[" + std::to_string(c)
                                                                                + "].Progress[" + std::to_string(i) + "]");
            }
        }
        Persistent::SaveFieldRepair::AtLeast(SelectedSpecialJobContractIndex, 0, "Contracts.SelectedSpecialJobContractIndex");
    }
};
DETAILER_SERIALIZE(ContractsSystemState, ContractsPages, SelectedSpecialJob, SelectedSpecialJobPageId,
                   SelectedSpecialJobContractIndex)

} // namespace Career
