#pragma once
// Answers, for a page id, the saved page instance and the definition of its current
// iteration: the garage's authored page at iteration 0, a generated one after that.
#include "career/contracts/ContractPageStatusPayload.h"
#include "career/contracts/ContractStatusPayload.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Career {

class ContractsPagesCollection;
class ContractsPagesDefinitionsGenerator;
struct GaragesCollection;

class ContractsPagesProvider : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;

    // The first saved page with that id (into the save), or null.
    ContractsPageInstance* GetPageInstance(std::string_view pageId);
    // 0 when the page has no instance.
    int GetPageIteration(std::string_view pageId);
    // The definition of the page's current iteration.
    std::shared_ptr<const ContractsPageDefinition> GetPageDefinition(const std::string& pageId);
    // Iteration 0: the authored page of the first garage naming it; later ones generated;
    // null when no garage has an authored page of that id.
    std::shared_ptr<const ContractsPageDefinition> GetPageDefinition(const std::string& pageId, int iteration);
    // The garage's authored page; null for an unknown garage or one without a page.
    std::shared_ptr<const ContractsPageDefinition> GetGaragePageDefinition(std::string_view garageId) const;
    ContractPageStatusPayload RequestPageStatus(const std::string& pageId);
    // One pair per contract of the current definition; a contract the instance lacks pairs
    // with null.
    std::vector<ContractStatusPayload> RequestPageContracts(const std::string& pageId);

private:
    const GaragesCollection* _garages = nullptr;
    const ContractsPagesCollection* _pages = nullptr;
    Persistent::IPersistentManager* _persistent = nullptr;
    ContractsPagesDefinitionsGenerator* _generator = nullptr;
};

} // namespace Career
