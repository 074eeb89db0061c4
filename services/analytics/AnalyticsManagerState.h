#pragma once
// What analytics has already reported once per install, kept in its own scrambled file.
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace Services {

struct AnalyticsManagerState {
    std::optional<std::vector<std::string>> StagesStartedReported;
    std::optional<std::vector<std::string>> StagesCompletedReported;
    std::optional<std::vector<std::string>> OnboardingEventsReported;
    std::optional<std::vector<std::string>> UniqueEvents;
    int TutorialDetailingAnalyticsStep = 0;
    int OpenAchievementsPanelCount = 0;

    // Each missing list becomes an empty one.
    void Validate()
    {
        for (auto* list : {&StagesStartedReported, &StagesCompletedReported, &OnboardingEventsReported, &UniqueEvents})
            if (!*list) list->emplace();
    }
};
DETAILER_SERIALIZE(AnalyticsManagerState, StagesStartedReported, StagesCompletedReported, OnboardingEventsReported,
                   UniqueEvents, TutorialDetailingAnalyticsStep, OpenAchievementsPanelCount)

} // namespace Services
