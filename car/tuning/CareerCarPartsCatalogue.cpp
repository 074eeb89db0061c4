/*
 * Translates the tuning catalogue into the career's own types, with categories passed as plain
 * integers. The full list is converted once at construction, while single look-ups go to the
 * shared collection.
 */
#include "car/tuning/CareerCarPartsCatalogue.h"

#include "car/tuning/CarPartsCollection.h"

namespace Cars::Tuning {

CareerCarPartsCatalogue::CareerCarPartsCatalogue(std::shared_ptr<const CarPartsCollection> collection)
    : _collection(std::move(collection))
{
    // Stops the build when the career's category count and the last category here disagree.
    static_assert(Career::CarPartCategoriesCount == static_cast<int>(ECarPartCategory::SteeringWheels) + 1);
    for (const CarPartDescription& part : _collection->All())
        _entries.push_back({part.PartId, static_cast<int>(part.Category), part.TargetCarId, part.Rarity, part.Stars});
}

std::optional<Career::CarPartFit> CareerCarPartsCatalogue::Find(std::string_view partId) const
{
    const CarPartDescription* part = _collection->Get(partId);
    if (!part)
        return std::nullopt;
    return Career::CarPartFit{static_cast<int>(part->Category), part->TargetCarId};
}

} // namespace Cars::Tuning
