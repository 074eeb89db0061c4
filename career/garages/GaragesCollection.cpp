/*
 * Reads the garage catalogue and finds entries by a linear search over one string field.
 */
#include "career/garages/GaragesCollection.h"

#include "engine/assets/JsonResource.h"

#include <algorithm>

namespace Career {

GaragesCollection GaragesCollection::Load()
{
    return Engine::LoadJsonResource<GaragesCollection>(ResourceName);
}

const GarageInfo* GaragesCollection::Get(std::string_view garageId) const
{
    const auto it = std::ranges::find(Garages, garageId, &GarageInfo::Id);
    // The pointer aims into the Garages vector, so it holds only while the collection lives and
    // the vector is unchanged.
    return it == Garages.end() ? nullptr : &*it;
}

const GarageInfo* GaragesCollection::GetByContractsPageId(std::string_view contractsPageId) const
{
    const auto it = std::ranges::find(Garages, contractsPageId, &GarageInfo::ContractsPageDefinition);
    return it == Garages.end() ? nullptr : &*it;
}

} // namespace Career
