/*
 * Builds repeatable contract pages from a seed and keeps them by page id and iteration. Get looks
 * in the cache and calls Generate on a miss; Generate seeds the random state, copies the authored
 * page and fills it through GenerateContractDefinition. The result depends on the order and number
 * of random draws and on the pools, so changing any of these changes the contracts behind progress
 * already saved.
 */
#include "career/contracts/ContractsPagesDefinitionsGenerator.h"

#include "career/contracts/ContractsPagesCollection.h"
#include "career/garages/GaragesCollection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"

#include <algorithm>

namespace Career {

void ContractsPagesDefinitionsGenerator::Inject(Engine::DiContainer& container)
{
    _garagesCollection = container.Resolve<GaragesCollection>();
    _pages = container.Resolve<ContractsPagesCollection>();
}

// Cached pages still held elsewhere live on through their shared pointers; later requests generate
// them again.
void ContractsPagesDefinitionsGenerator::OnDisable() { _generatedPages.clear(); }

std::shared_ptr<const ContractsPageDefinition> ContractsPagesDefinitionsGenerator::Get(const std::string& pageId,
                                                                                      int iteration)
{
    auto& iterations = _generatedPages[pageId];
    if (auto it = iterations.find(iteration); it != iterations.end()) return it->second;
    std::shared_ptr<const ContractsPageDefinition> page = Generate(pageId, iteration);
    // Failures are not cached, so a missing page is searched for, and logged, on each request.
    if (page) iterations.emplace(iteration, page);
    return page;
}

std::shared_ptr<ContractsPageDefinition> ContractsPagesDefinitionsGenerator::Generate(const std::string& pageId,
                                                                                     int iteration)
{
    const GarageInfo* garage = _garagesCollection ? _garagesCollection->GetByContractsPageId(pageId) : nullptr;
    std::shared_ptr<const ContractsPageDefinition> authored = garage && _pages ? _pages->Get(pageId) : nullptr;
    if (!authored) {
        Engine::Log::Error("Couldn't find contracts page to generate from: " + pageId);
        return nullptr;
    }
    // Wrapping, as the seed of an absurd saved iteration must not overflow.
    Engine::Random::ScopedState seeded(static_cast<int>(static_cast<unsigned>(iteration) + SOME_MAGIC_SEED));
    // The copy keeps the authored id, which page payloads compare with the saved page's id; only
    // the contracts are replaced.
    auto copy = std::make_shared<ContractsPageDefinition>(*authored);
    copy->Contracts.assign(static_cast<std::size_t>(GetContractsCount()), {});
    for (ContractDefinition& contract : copy->Contracts) contract = GenerateContractDefinition();
    return copy;
}

// Draws from whatever random state is current, so it is repeatable only under a seed such as the
// one Generate sets.
ContractDefinition ContractsPagesDefinitionsGenerator::GenerateContractDefinition()
{
    ContractDefinition contract;
    // A working copy, since picked statistics are removed from it and the next contract needs the
    // full pool again.
    std::vector<ContractCondition> pool = _generatorData.ConditionsPool;
    // A pool short of distinct statistics leaves the rest of the slots out (logged when loaded).
    for (int slot = 0; slot < _maxConditions && !pool.empty(); ++slot) {
        const ContractCondition picked = pool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
        // Removes every entry of the picked statistic, because a contract counts only its first
        // condition of each. With two entries for one statistic and one for another, picking the
        // first statistic leaves one entry, so three slots yield two conditions. The doubled
        // statistic also has two chances in three on the first draw.
        std::erase_if(pool, [&](const ContractCondition& c) { return c.Statistic == picked.Statistic; });
        contract.Conditions.push_back(picked);
    }
    const auto& characters = _generatorData.CharacterIds;
    if (!characters.empty())
        contract.CharacterId = characters[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(characters.size())))];
    // Drawn after the character; an empty character pool makes no draw, which shifts the reward
    // picked for the same seed.
    const auto& rewards = _generatorData.RewardsPool;
    if (!rewards.empty())
        contract.Reward = rewards[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(rewards.size())))];
    return contract;
}

} // namespace Career
