#pragma once
// The car catalogue (content/config/CarsCollection.json), in authored order.
#include "car/CarInfo.h"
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

private:
    std::vector<Cars::CarInfo> _cars;
};
DETAILER_SERIALIZE(CarsCollection::Settings, Cars)

} // namespace Core::Catalogues
