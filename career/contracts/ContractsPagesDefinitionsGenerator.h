#pragma once
// Makes the pages of every iteration after the first: a copy of the garage's authored page
// with four contracts drawn from the pools, seeded by the iteration alone, so the same
// iteration always yields the same contracts. Generated pages are cached while it is enabled.
#include "career/contracts/ContractsPageDefinition.h"
#include "career/contracts/ContractsPagesGeneratorData.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <map>
#include <memory>
#include <string>

namespace Career {

class ContractsPagesCollection;
struct GaragesCollection;

class ContractsPagesDefinitionsGenerator : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr int SOME_MAGIC_SEED = 161741;

    void Inject(Engine::DiContainer& container) override;
    void OnDisable() override;
    // -- authored
    void SetGeneratorData(ContractsPagesGeneratorData data) { _generatorData = std::move(data); }
    void SetMaxConditions(int count) { _maxConditions = count; }
    int MaxConditions() const { return _maxConditions; }

    int GetContractsCount() const { return 4; }
    // The cached page, generated on the first request; null when no garage has the page.
    std::shared_ptr<const ContractsPageDefinition> Get(const std::string& pageId, int iteration);
    std::shared_ptr<ContractsPageDefinition> Generate(const std::string& pageId, int iteration);
    ContractDefinition GenerateContractDefinition();

private:
    ContractsPagesGeneratorData _generatorData;
    int _maxConditions = 3;
    const GaragesCollection* _garagesCollection = nullptr;
    const ContractsPagesCollection* _pages = nullptr;
    std::map<std::string, std::map<int, std::shared_ptr<const ContractsPageDefinition>>> _generatedPages;
};

} // namespace Career
