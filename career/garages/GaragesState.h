#pragma once
// The owned garages in the order acquired and which one is selected.
#include "career/garages/OwnedGarageInfo.h"
#include "core/save/ISelfValidate.h"
#include "core/save/SaveFieldRepair.h"
#include "engine/serialize/JsonFields.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace Career {

struct GaragesState : Persistent::ISelfValidate {
    std::optional<std::vector<OwnedGarageInfo>> OwnedGarages; // none until validated
    int SelectedGarageIndex = 0;

    // Also puts levels and the selection back in range; the highest level of each garage is
    // the catalogue's, checked with the rest of the save.
    void Validate() override
    {
        if (!OwnedGarages) OwnedGarages.emplace();
        for (std::size_t i = 0; i < OwnedGarages->size(); ++i)
            Persistent::SaveFieldRepair::AtLeast((*OwnedGarages)[i].Level, 0,
                                                 "Garages.OwnedGarages[" + std::to_string(i) + "].Level");
        if (SelectedGarageIndex != 0)
            Persistent::SaveFieldRepair::Index(SelectedGarageIndex, OwnedGarages->size(), 0, "Garages.SelectedGarageIndex");
    }

    // -1 when absent or when the list is missing.
    int GetOwnedGarageIndex(std::string_view garageId) const
    {
        if (!OwnedGarages) return -1;
        for (std::size_t i = 0; i < OwnedGarages->size(); ++i)
            if ((*OwnedGarages)[i].GarageId == garageId) return static_cast<int>(i);
        return -1;
    }
    // The entry in the list itself (not a copy), or null.
    OwnedGarageInfo* TryGetOwnedGarageInfo(std::string_view garageId)
    {
        const int index = GetOwnedGarageIndex(garageId);
        return index < 0 ? nullptr : &(*OwnedGarages)[static_cast<std::size_t>(index)];
    }
    bool IsSelectedGarageValid() const
    {
        return OwnedGarages && SelectedGarageIndex >= 0 && SelectedGarageIndex < static_cast<int>(OwnedGarages->size());
    }
    OwnedGarageInfo* TryGetSelectedGarageInfo()
    {
        return IsSelectedGarageValid() ? &(*OwnedGarages)[static_cast<std::size_t>(SelectedGarageIndex)] : nullptr;
    }
};
DETAILER_SERIALIZE(GaragesState, OwnedGarages, SelectedGarageIndex)

} // namespace Career
