#pragma once
// Contract pages of every garage and the special job last accepted.
#include "career/contracts/ContractsPageInstance.h"
#include "career/jobs/GameJob.h"
#include "core/save/ISelfValidate.h"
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
        if (!ContractsPages) ContractsPages.emplace();
    }
};
DETAILER_SERIALIZE(ContractsSystemState, ContractsPages, SelectedSpecialJob, SelectedSpecialJobPageId,
                   SelectedSpecialJobContractIndex)

} // namespace Career
