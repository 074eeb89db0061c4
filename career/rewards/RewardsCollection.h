#pragma once
// The catalogue of authored rewards (content/config/RewardsCollection.json). Ids are compared
// ordinally; the first matching entry wins.
#include "career/rewards/Reward.h"
#include "engine/serialize/JsonFields.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class DiContainer;
}

namespace Career {

class ICarPartsCatalogue;

class RewardsCollection {
public:
    static constexpr const char* ResourceName = "RewardsCollection";

    struct Settings {
        std::vector<Reward> Rewards;
    };

    explicit RewardsCollection(Settings settings = {});
    // The authored rewards; empty (logged) when the resource is missing or broken.
    static Settings LoadSettings();

    // The part catalogue is optional: without it a blank car-part payout stays blank.
    void Inject(Engine::DiContainer& container);
    void Construct(const ICarPartsCatalogue* carPartsCollection) { _carPartsCollection = carPartsCollection; }

    // The authored reward itself, or a fresh copy whose blank car-part payouts got a random
    // part. Throws KeyNotFoundException("Couldn't find reward with given name: " + id).
    std::shared_ptr<const Reward> Get(std::string_view id) const;
    bool Exists(std::string_view id) const;
    const std::vector<std::shared_ptr<const Reward>>& Rewards() const { return _rewards; }

private:
    const std::shared_ptr<const Reward>* Find(std::string_view id) const;

    std::vector<std::shared_ptr<const Reward>> _rewards;
    const ICarPartsCatalogue* _carPartsCollection = nullptr;
};
DETAILER_SERIALIZE(RewardsCollection::Settings, Rewards)

} // namespace Career
