#pragma once
// The garage catalogue in authored order, read from content/config/GaragesCollection.json.
#include "career/garages/GarageInfo.h"
#include "engine/serialize/JsonFields.h"

#include <string>
#include <string_view>
#include <vector>

namespace Career {

struct GaragesCollection {
    static constexpr const char* ResourceName = "GaragesCollection";

    std::vector<GarageInfo> Garages;

    // The authored catalogue; empty (logged) when the resource is missing or broken.
    static GaragesCollection Load();

    // The first garage with that id, or null.
    const GarageInfo* Get(std::string_view garageId) const;
    // The first garage whose contracts page has that id, or null.
    const GarageInfo* GetByContractsPageId(std::string_view contractsPageId) const;
};
DETAILER_SERIALIZE(GaragesCollection, Garages)

} // namespace Career
