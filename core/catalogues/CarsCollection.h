#pragma once
// The car catalogue (content/config/CarsCollection.json), in authored order, with the draw of
// a car for a new job by its price type.
#include "car/CarInfo.h"
#include "core/ravkit/utils/IWeighted.h"
#include "career/jobs/EJobPriceType.h"
#include "engine/serialize/JsonFields.h"

#include <string_view>
#include <vector>

namespace Core::Catalogues {

class CarsCollection {
public:
    static constexpr const char* ResourceName = "CarsCollection";

    struct Settings {
        std::vector<Cars::CarInfo> Cars;
    };

    // A rarity and its weight in a job's draw.
    class WeightedRarity final : public Ravkit::Modules::Utils::IWeighted {
    public:
        WeightedRarity(Cars::ERarity rarity, int weight) : _rarity(rarity), _weight(weight) {}
        Cars::ERarity Rarity() const { return _rarity; }
        int Weight() const override { return _weight; }

    private:
        Cars::ERarity _rarity;
        int _weight;
    };

    explicit CarsCollection(Settings settings = {}) : _cars(std::move(settings.Cars)) {}
    static CarsCollection Load();

    const std::vector<Cars::CarInfo>& Values() const { return _cars; }
    // The first car with that id (ordinal), or null.
    const Cars::CarInfo* Get(std::string_view id) const;
    // A uniformly random car; null for an empty catalogue.
    const Cars::CarInfo* GetRandom() const;
    // A rarity drawn by weight for the price type (Gold 90/9/1 common/rare/legendary, Premium
    // 95/5 rare/legendary, Video rare only), then a uniform car of it; null when there is none.
    // Throws ArgumentOutOfRangeException("jobPriceType") outside the enum.
    const Cars::CarInfo* GetRandom(Career::EJobPriceType jobPriceType) const;

    // -- authoring
    // Stars and dealer price by tier: tier 1 five stars for 500, tier 2 20-25 stars for
    // 1000-1199, tier 3 30-40 stars for 2000-2399. Throws ArgumentOutOfRangeException("Tier")
    // for another tier.
    void RandomizeStats();
    // Every car with its rarity, tier and stars, the count per rarity and the total, as one log text.
    void PrintSummary() const;

private:
    std::vector<Cars::CarInfo> _cars;
};
DETAILER_SERIALIZE(CarsCollection::Settings, Cars)

} // namespace Core::Catalogues
