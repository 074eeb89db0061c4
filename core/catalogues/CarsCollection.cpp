/*
 * Loads the car list from JSON and answers lookups and random draws over it. A job's draw picks a
 * rarity by weight, then a car of that rarity. The pointers handed out lead into _cars, so they
 * must not outlive the catalogue. RandomizeStats rewrites the cars in place, and PrintSummary logs
 * them.
 */
#include "core/catalogues/CarsCollection.h"

#include "core/ravkit/utils/RandomWeightedPicker.h"
#include "engine/assets/JsonResource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Core::Catalogues {

namespace {

// Gold's weights sum to 100, so a Legendary comes up in about 1 draw of 100; under Premium it is 5
// of 100.
std::vector<CarsCollection::WeightedRarity> RaritiesFor(Career::EJobPriceType jobPriceType)
{
    using Cars::ERarity;
    switch (jobPriceType) {
    case Career::EJobPriceType::Gold: return {{ERarity::Common, 90}, {ERarity::Rare, 9}, {ERarity::Legendary, 1}};
    case Career::EJobPriceType::Premium: return {{ERarity::Rare, 95}, {ERarity::Legendary, 5}};
    case Career::EJobPriceType::Video: return {{ERarity::Rare, 1}};
    }
    // Reached only by a value that matches no case, since each case returns.
    throw Engine::ArgumentOutOfRangeException("jobPriceType");
}

const Cars::CarInfo* RandomOf(const std::vector<const Cars::CarInfo*>& cars)
{
    if (cars.empty())
        return nullptr;
    // Range excludes its upper end, so three cars give an index from 0 to 2; the check above keeps
    // an empty list from being indexed.
    return cars[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(cars.size())))];
}

} // namespace

CarsCollection CarsCollection::Load() { return CarsCollection(Engine::LoadJsonResource<Settings>(ResourceName)); }

const Cars::CarInfo* CarsCollection::Get(std::string_view id) const
{
    for (const Cars::CarInfo& car : _cars)
        if (car.Id == id)
            return &car;
    return nullptr;
}

const Cars::CarInfo* CarsCollection::GetRandom() const
{
    std::vector<const Cars::CarInfo*> all;
    // The loop variable must be a reference: the address of a copy would dangle after each pass.
    for (const Cars::CarInfo& car : _cars)
        all.push_back(&car);
    return RandomOf(all);
}

const Cars::CarInfo* CarsCollection::GetRandom(Career::EJobPriceType jobPriceType) const
{
    const Ravkit::Modules::Utils::RandomWeightedPicker<CarsCollection::WeightedRarity> picker(RaritiesFor(jobPriceType));
    // The rarity is settled before the cars are looked at. When the catalogue has no car of it,
    // the answer is null, with no second draw.
    const Cars::ERarity rarity = picker.Next().Rarity();
    std::vector<const Cars::CarInfo*> ofRarity;
    for (const Cars::CarInfo& car : _cars)
        if (car.Rarity == rarity)
            ofRarity.push_back(&car);
    return RandomOf(ofRarity);
}

} // namespace Core::Catalogues

namespace Core::Catalogues {

void CarsCollection::RandomizeStats()
{
    // Cars are changed one by one, so those ahead of an unknown tier already have their new stars
    // and price when the exception is thrown.
    for (Cars::CarInfo& car : _cars) {
        switch (car.Tier) {
        case 1:
            car.Stars = 5;
            car.CarDealerPrice = 500;
            break;
        case 2:
            car.Stars = Engine::Random::Range(20, 26);
            car.CarDealerPrice = Engine::Random::Range(1000, 1200);
            break;
        case 3:
            car.Stars = Engine::Random::Range(30, 41);
            car.CarDealerPrice = Engine::Random::Range(2000, 2400);
            break;
        default: throw Engine::ArgumentOutOfRangeException("Tier");
        }
    }
}

void CarsCollection::PrintSummary() const
{
    std::string text = "QZV - cars\n";
    std::vector<std::pair<Cars::ERarity, int>> perRarity;
    for (const Cars::CarInfo& car : _cars) {
        text += Engine::Format("<color=white>{0}</color> : {1} : TIER {2} : <color=yellow>STARS {3}</color>\n", car.Id,
                               Cars::ToString(car.Rarity), car.Tier, car.Stars);
        // Rarities are counted in the order they first appear: Rare, Common, Rare gives the line
        // for 2 Rare cars, then the one for 1 Common.
        auto found = std::find_if(perRarity.begin(), perRarity.end(), [&](const auto& e) { return e.first == car.Rarity; });
        if (found == perRarity.end())
            perRarity.emplace_back(car.Rarity, 1);
        else
            ++found->second;
    }
    text += "--------\n";
    for (const auto& [rarity, count] : perRarity)
        text += Engine::Format("{0}: {1} cars\n", Cars::ToString(rarity), count);
    text += "--------\n";
    text += "TOTAL: " + std::to_string(_cars.size());
    Engine::Log::Info(text);
}

} // namespace Core::Catalogues
