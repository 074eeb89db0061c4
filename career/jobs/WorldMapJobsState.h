#pragma once
// The orders offered on the world map and the seed their pins are shuffled with.
#include "career/jobs/GameJob.h"
#include "core/save/ISelfValidate.h"
#include "engine/serialize/JsonFields.h"

#include <memory>
#include <optional>
#include <vector>

namespace Career {

struct WorldMapJobsState : Persistent::ISelfValidate {
    std::optional<std::vector<std::shared_ptr<GameJob>>> GameJobs; // none until validated
    int MapPlacementSeed = 0;

    void Validate() override
    {
        if (!GameJobs) GameJobs.emplace();
    }
};
DETAILER_SERIALIZE(WorldMapJobsState, GameJobs, MapPlacementSeed)

} // namespace Career
