#pragma once
// The authored contracts pages by id (content/config/ContractsPages.json); each garage names
// its page. Pages are shared, never changed: generated iterations copy them.
#include "career/contracts/ContractsPageDefinition.h"
#include "engine/serialize/JsonFields.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Career {

struct GaragesCollection;

class ContractsPagesCollection {
public:
    static constexpr const char* ResourceName = "ContractsPages";

    struct Settings {
        std::vector<ContractsPageDefinition> Pages;
    };

    explicit ContractsPagesCollection(Settings settings = {});
    // The authored pages, each checked (see CheckConfiguration); empty (logged) when the
    // resource is missing or broken.
    static ContractsPagesCollection Load();

    // The first page with that id, or null.
    std::shared_ptr<const ContractsPageDefinition> Get(std::string_view pageId) const;
    const std::vector<std::shared_ptr<const ContractsPageDefinition>>& Pages() const { return _pages; }

    // Logs every configuration fault of the pages (a target of 0 or less, a statistic asked
    // twice in one contract) naming the page and contract; true when there is none.
    bool CheckConfiguration() const;
    // Logs every garage whose page is not authored; true when every garage has one.
    bool CheckGarages(const GaragesCollection& garages) const;

private:
    std::vector<std::shared_ptr<const ContractsPageDefinition>> _pages;
};
DETAILER_SERIALIZE(ContractsPagesCollection::Settings, Pages)

} // namespace Career
