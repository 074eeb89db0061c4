/*
 * Builds random orders from the settings table, the player's progress and the unlocked tools.
 * Generate takes the pay from a tier row, GetCarId picks the car, and EnableTasks switches on the
 * stages of some random tool sets, with a range that rises as jobs are completed. The order is put
 * together in a local job, and Prepare returns the shared copy that callers receive. Reward tier
 * and car tier are settled separately and are sure to agree only when the configuration forces a
 * valid tier.
 */
#include "career/jobs/WorldMapGameJobGenerator.h"

#include "career/auctions/CarsTier.h"
#include "career/characters/CharactersDefinitionsManager.h"
#include "career/jobs/GameJobsCustomerTexts.h"
#include "career/jobs/PrepareGameJobUtil.h"
#include "core/catalogues/CarsCollection.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/ravkit/utils/TimeUtils.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "detailing/tools/ToolsSettings.h"
#include "detailing/tools/ToolsSystem.h"
#include "engine/assets/JsonResource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"

#include <algorithm>

namespace Career {

using Detailing::Tools::EToolsSet;

WorldMapGameJobGenerator::Settings WorldMapGameJobGenerator::LoadSettings()
{
    return Engine::LoadJsonResource<Settings>(ResourceName);
}

void WorldMapGameJobGenerator::Inject(Engine::DiContainer& container)
{
    // The values are matched by position, so their order must follow that of the collaborators
    // Construct expects.
    Construct({container.Resolve<Persistent::IPersistentManager>(), container.Resolve<PrepareGameJobUtil>(),
               container.Resolve<Detailing::Tools::ToolsSystem>(), container.Resolve<Detailing::Tools::ToolsSettings>(),
               container.Resolve<Core::Catalogues::CarsCollection>(), container.Resolve<CharactersDefinitionsManager>(),
               container.Resolve<GameJobsCustomerTexts>()});
}

const WorldMapGameJobGenerator::TierSettings& WorldMapGameJobGenerator::TierRow(int tier) const
{
    for (const TierSettings& row : _settings.Tiers)
        if (row.Tier == tier)
            return row;
    // A tier without a row throws and no default pay is used, so the settings need a row for each
    // tier that can be drawn or forced.
    throw Engine::InvalidOperationException("Sequence contains no matching element: tier " + std::to_string(tier));
}

// Both ends of the range are inclusive. For example, 5 completed jobs fall in the second band and
// give 2, 3 or 4 groups.
std::pair<int, int> WorldMapGameJobGenerator::GroupCountRange(int jobsCompletedAfterTutorial)
{
    if (jobsCompletedAfterTutorial <= 2)
        return {1, 3};
    if (jobsCompletedAfterTutorial <= 7)
        return {2, 4};
    if (jobsCompletedAfterTutorial <= 13)
        return {3, 5};
    // EnableTasks stops when no group is left, so a draw at or above the number of unlocked sets
    // enables them all.
    return {4, 9999};
}

std::shared_ptr<GameJob> WorldMapGameJobGenerator::Generate(const GameJobGeneratorConfig& config)
{
    const int rewardTier = config.ForceCarTier ? config.DesiredCarTier : Engine::Random::Range(1, MaxCarsTier + 1);
    const TierSettings& row = TierRow(rewardTier);

    float bonus = 0.0f;
    switch (config.JobPriceType) {
    case EJobPriceType::Gold: bonus = 0.0f; break;
    case EJobPriceType::Video: bonus = _settings.VideoGameJobGoldPercentageBonus; break;
    case EJobPriceType::Premium: bonus = _settings.PremiumGameJobGoldPercentageBonus; break;
    default: throw Engine::ArgumentOutOfRangeException("JobPriceType");
    }

    const std::string carId = GetCarId(config);

    GameJob job;
    job.IsRandomGenerated = true;
    job.JobEndTimestamp = Ravkit::Modules::Utils::TimeUtils::NowSeconds() + JobLifetimeSeconds;
    // The bonus is a fraction of the row's gold, truncated before it is added: 250 gold with a
    // bonus of 0.25 pays 250 + 62 = 312.
    job.RewardGold = row.RewardGold + static_cast<int>(bonus * static_cast<float>(row.RewardGold));
    job.RewardPremium = 0;
    job.RewardExp = row.RewardExp;
    job.PriceType = config.JobPriceType;
    job.PriceGold = 0;

    const auto customers = _c.Characters->GetRandomIdsIncludedInJobsGenerator(1);
    if (customers.empty())
        Engine::Log::Error("WorldMapGameJobGenerator: no job characters, the order has no customer");
    else
        job.CustomerId = customers.front();
    job.CustomerMessageId = _c.CustomerTexts->RandomIndex();

    job.Car = Persistent::SavedCarInfo();
    job.Car.PaintColor = config.PaintColor;
    // Unless the colour is forced, the paint set above is only a placeholder: this flag makes
    // Prepare draw another.
    job.Car.RandomizePaintColor = !config.ForcePaintColor;
    job.Car.Id = carId;

    const auto state = _c.Persistent->GetInstance<Persistent::GameState>();
    const auto [low, high] = GroupCountRange(state->JobsCompletedAfterTutorialCount);
    // Range excludes its upper bound, so one is added to make the high end reachable.
    EnableTasks(job, Engine::Random::Range(low, high + 1));

    if (config.JobPriceType == EJobPriceType::Premium)
        job.PricePremium = _settings.PremiumGameJobPrice;
    return _c.Prepare->Prepare(job);
}

std::string WorldMapGameJobGenerator::GetCarId(const GameJobGeneratorConfig& config) const
{
    const int currentTier = CurrentCarsTier(*_c.Persistent->GetInstance<Persistent::GameState>());
    int tier = currentTier;
    if (config.ForceCarTier)
        tier = config.DesiredCarTier;
    else if (config.GenerateHigherTier)
        tier = Engine::Random::Range(currentTier + 1, MaxCarsTier + 1);
    // At the top tier the draw above starts at MaxCarsTier + 1, and this brings it back to
    // MaxCarsTier. A forced tier is bounded in the same way.
    tier = std::clamp(tier, 1, MaxCarsTier);

    std::vector<std::string> candidates;
    for (const Cars::CarInfo& car : _c.Cars->Values())
        if (car.Tier == tier)
            candidates.push_back(car.Id);
    if (candidates.empty()) {
        // Prepare then picks a catalogue car by the job's price type.
        Engine::Log::Error("WorldMapGameJobGenerator: the catalogue has no car of tier " + std::to_string(tier));
        return {};
    }
    return Ravkit::Modules::Utils::ListExtensions::RandomItem(candidates);
}

void WorldMapGameJobGenerator::EnableTasks(GameJob& job, int groupCount) const
{
    std::vector<std::vector<TaskState*>> groups;
    for (int value = 0; value < Detailing::Tools::ToolsSetCount; ++value) {
        const auto set = static_cast<EToolsSet>(value);
        if (!_c.ToolsSystem->IsUnlocked(set))
            continue;
        std::vector<TaskState*> group;
        // GetState returns a reference into job, so enabling a stage through these pointers
        // changes job itself.
        for (EGameJobStage stage : _c.ToolsSettings->GetTasks(set))
            group.push_back(&job.GetState(stage));
        groups.push_back(std::move(group));
    }
    for (int i = 0; i < groupCount && !groups.empty(); ++i) {
        const int index = Engine::Random::Range(0, static_cast<int>(groups.size()));
        for (TaskState* state : groups[static_cast<std::size_t>(index)])
            state->Enable = true;
        // A drawn group is removed so that it cannot be drawn twice, and groupCount therefore
        // counts different tool sets. With 3 unlocked sets and a count of 5, the loop ends after
        // 3.
        groups.erase(groups.begin() + index);
    }
    // Checked after the draw, because it depends on which stages were enabled. Vacuuming, seats or
    // mats each bring in disassembly and assembly, which stand before and after them in stage
    // order, even when no drawn set contains those two.
    if (job.InteriorVacuum.Enable || job.CleanSeats.Enable || job.CleanMats.Enable) {
        job.InteriorDisassembly.Enable = true;
        job.InteriorAssembly.Enable = true;
    }
}

} // namespace Career
