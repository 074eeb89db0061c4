#include "core/catalogues/CarsCollection.h"

#include "core/ravkit/utils/IWeighted.h"
#include "core/ravkit/utils/RandomWeightedPicker.h"
#include "engine/assets/JsonResource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"

namespace Core::Catalogues {

namespace {

class WeightedRarity final : public Ravkit::Modules::Utils::IWeighted {
public:
    WeightedRarity(Cars::ERarity rarity, int weight) : _rarity(rarity), _weight(weight) {}
    Cars::ERarity Rarity() const { return _rarity; }
    int Weight() const override { return _weight; }

private:
    Cars::ERarity _rarity;
    int _weight;
};

std::vector<WeightedRarity> RaritiesFor(Career::EJobPriceType jobPriceType)
{
    using Cars::ERarity;
    switch (jobPriceType) {
    case Career::EJobPriceType::Gold: return {{ERarity::Common, 90}, {ERarity::Rare, 9}, {ERarity::Legendary, 1}};
    case Career::EJobPriceType::Premium: return {{ERarity::Rare, 95}, {ERarity::Legendary, 5}};
    case Career::EJobPriceType::Video: return {{ERarity::Rare, 1}};
    }
    throw Engine::ArgumentOutOfRangeException("jobPriceType");
}

const Cars::CarInfo* RandomOf(const std::vector<const Cars::CarInfo*>& cars)
{
    if (cars.empty())
        return nullptr;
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
    for (const Cars::CarInfo& car : _cars)
        all.push_back(&car);
    return RandomOf(all);
}

const Cars::CarInfo* CarsCollection::GetRandom(Career::EJobPriceType jobPriceType) const
{
    const Ravkit::Modules::Utils::RandomWeightedPicker<WeightedRarity> picker(RaritiesFor(jobPriceType));
    const Cars::ERarity rarity = picker.Next().Rarity();
    std::vector<const Cars::CarInfo*> ofRarity;
    for (const Cars::CarInfo& car : _cars)
        if (car.Rarity == rarity)
            ofRarity.push_back(&car);
    return RandomOf(ofRarity);
}

} // namespace Core::Catalogues
