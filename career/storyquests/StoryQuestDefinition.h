#pragma once
// An authored story quest: its steps in order, each a dialogue or a story job at a location,
// and the reward claimed when the last step is done.
#include "career/jobs/GameJobHolder.h"
#include "engine/serialize/JsonFields.h"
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
    bool ReportOnboardingStep = false;
    int OnboardingStepIndex = 0;
    bool SetAnalyticsStepIndexWhenCompleted = false;
    int AnalyticsStepIndexToSet = 0;
};
DETAILER_SERIALIZE(StoryQuestStep, Type, TargetLocation, DialogueKey, DialogueCharacterId, GameJob, ReportOnboardingStep,
                   OnboardingStepIndex, SetAnalyticsStepIndexWhenCompleted, AnalyticsStepIndexToSet)

struct StoryQuestDefinition {
    std::string Id;
    std::vector<StoryQuestStep> Steps;
    std::string RewardId;
};
DETAILER_SERIALIZE(StoryQuestDefinition, Id, Steps, RewardId)

} // namespace Career
