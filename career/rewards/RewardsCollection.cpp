/*
 * Holds the authored rewards as shared immutable objects. Exists and Get both go through one
 * linear search by id. Get hands out the stored object when no car part is blank; otherwise it
 * fills a deep copy, so a random part never reaches the stored reward.
 */
#include "career/rewards/RewardsCollection.h"

#include "career/inventory/ICarPartsCatalogue.h"
#include "engine/assets/JsonResource.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"

#include <algorithm>

namespace Career {

namespace {

bool IsBlankCarPart(const RewardPayout& payout)
{
    return payout.PayoutType == ERewardPayoutType::CarPart && payout.CarPartId.empty();
}

} // namespace

RewardsCollection::RewardsCollection(Settings settings)
{
    _rewards.reserve(settings.Rewards.size());
    for (auto& reward : settings.Rewards) _rewards.push_back(std::make_shared<const Reward>(std::move(reward)));
}

RewardsCollection::Settings RewardsCollection::LoadSettings()
{
    return Engine::LoadJsonResource<Settings>(ResourceName);
}

void RewardsCollection::Inject(Engine::DiContainer& container)
{
    Construct(container.TryResolve<ICarPartsCatalogue>());
}

const std::shared_ptr<const Reward>* RewardsCollection::Find(std::string_view id) const
{
    const auto it = std::ranges::find_if(_rewards, [id](const auto& reward) { return reward->Id == id; });
    // Points into _rewards, which nothing here changes after construction.
    return it == _rewards.end() ? nullptr : &*it;
}

bool RewardsCollection::Exists(std::string_view id) const
{
    return Find(id) != nullptr;
}

std::shared_ptr<const Reward> RewardsCollection::Get(std::string_view id) const
{
    const auto* found = Find(id);
    if (!found) throw Engine::KeyNotFoundException("Couldn't find reward with given name: " + std::string(id));
    const auto& reward = *found;
    if (std::ranges::none_of(reward->Payouts, IsBlankCarPart)) return reward;
    auto copy = reward->DeepCopy();
    for (RewardPayout& payout : copy->Payouts) {
        // Of two car-part payouts with the ids "" and "a", the first gets a random part and the
        // second keeps "a".
        if (!IsBlankCarPart(payout)) continue;
        // A null draw leaves the id blank, and the copy is still returned.
        if (const CarPartEntry* part = _carPartsCollection ? _carPartsCollection->Random() : nullptr)
            payout.CarPartId = part->PartId;
    }
    return copy;
}

} // namespace Career
