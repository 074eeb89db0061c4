#pragma once
// An authored story quest: its steps in order, each a dialogue or a story job at a location.
#include "career/jobs/GameJobHolder.h"
#include "tutorial/EGameLocation.h"

#include <string>
#include <vector>

namespace Career {

enum class EStoryQuestStepType {
    ShowDialogue = 0,
    CompleteGameJob = 1,
};

struct StoryQuestStep {
    EStoryQuestStepType Type = EStoryQuestStepType::ShowDialogue;
    Tutorial::EGameLocation TargetLocation = Tutorial::EGameLocation::MainState;
    std::string DialogueKey;
    std::string DialogueCharacterId;
    GameJobHolder GameJob;
};

struct StoryQuestDefinition {
    std::string Id;
    std::vector<StoryQuestStep> Steps;
};

} // namespace Career
