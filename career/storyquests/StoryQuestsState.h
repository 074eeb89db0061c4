#pragma once
// Story-quest progress: the active quest and step, its handed-out job and the finished quests.
#include "core/save/ISelfValidate.h"
#include "core/save/SaveFieldRepair.h"
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace Career {

struct StoryQuestsState : Persistent::ISelfValidate {
    std::string ActiveQuestId; // empty = no quest active
    int ActiveQuestStep = 0;
    bool GameJobAdded = false;
    std::string AddedGameJobGuid;
    // Created empty, but a save may hold null here; validation makes it a list again.
    std::optional<std::vector<std::string>> CompletedQuests = std::vector<std::string>();

    void Validate() override
    {
        if (!CompletedQuests) CompletedQuests.emplace();
        Persistent::SaveFieldRepair::AtLeast(ActiveQuestStep, 0, "StoryQuests.ActiveQuestStep");
    }
};
DETAILER_SERIALIZE(StoryQuestsState, ActiveQuestId, ActiveQuestStep, GameJobAdded, AddedGameJobGuid, CompletedQuests)

} // namespace Career
