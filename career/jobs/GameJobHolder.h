#pragma once
// Authored job templates: never played directly, always copied and prepared first.
#include "career/jobs/GameJob.h"
#include "engine/serialize/JsonFields.h"

#include <vector>

namespace Career {

struct GameJobHolder {
    Career::GameJob GameJob;
};
DETAILER_SERIALIZE(GameJobHolder, GameJob)

struct GameJobsHolderCollectionWrapper {
    std::vector<GameJobHolder> Collection;
};
DETAILER_SERIALIZE(GameJobsHolderCollectionWrapper, Collection)

// Row k holds the world-map orders shown while the tutorial runs and k tutorial jobs are done.
struct TutorialGameJobs {
    static constexpr const char* ResourceName = "TutorialGameJobs";

    std::vector<GameJobsHolderCollectionWrapper> Jobs;

    static TutorialGameJobs Load();
};
DETAILER_SERIALIZE(TutorialGameJobs, Jobs)

} // namespace Career
