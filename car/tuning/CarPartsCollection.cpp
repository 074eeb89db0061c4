/*
 * Answers catalogue queries by scanning the parts in order and returning pointers into the
 * collection's own storage, so callers must not outlive it with them.
 */
#include "car/tuning/CarPartsCollection.h"

#include "car/CarInfo.h"
#include "core/ravkit/utils/ListExtensions.h"

namespace Cars::Tuning {

const CarPartDescription* CarPartsCollection::Random() const
{
    const int index = Ravkit::Modules::Utils::ListExtensions::RandomIndex(_parts);
    // A negative index signals that there was nothing to draw from.
    return index < 0 ? nullptr : &_parts[static_cast<std::size_t>(index)];
}

const CarPartDescription* CarPartsCollection::Get(std::string_view partId) const
{
    for (const CarPartDescription& part : _parts)
        if (part.PartId == partId)
            return &part;
    return nullptr;
}

std::vector<const CarPartDescription*> CarPartsCollection::GetParts(const CarInfo& carInfo) const
{
    std::vector<const CarPartDescription*> parts;
    // Both conditions must hold: a part with an empty TargetCarId is still left out when the car
    // disallows its category.
    for (const CarPartDescription& part : _parts)
        if ((part.TargetCarId.empty() || part.TargetCarId == carInfo.Id) && carInfo.AllowCarPartCategory(part.Category))
            parts.push_back(&part);
    return parts;
}

} // namespace Cars::Tuning
