/*
 * Keeps lists of reported names and counters, with each list optional so that saved data without
 * it can still be represented. Validate makes every list present, which code that dereferences one
 * directly depends on; the Contains and Add methods cope with a missing list themselves.
 */
#pragma once
// What analytics has already reported once per install, kept in its own scrambled file.
#include "engine/serialize/JsonFields.h"

#include <algorithm>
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
        // Loops over pointers so that the members themselves are filled, not copies of them.
        for (auto* list : {&StagesStartedReported, &StagesCompletedReported, &OnboardingEventsReported, &UniqueEvents})
            if (!*list) list->emplace();
    }

    // Exact, case-sensitive; false while the list is missing.
    bool ContainsStageStarted(const std::string& name) const { return Contains(StagesStartedReported, name); }
    bool ContainsStageCompleted(const std::string& name) const { return Contains(StagesCompletedReported, name); }
    void AddStageStarted(const std::string& name) { Append(StagesStartedReported, name); }
    void AddStageCompleted(const std::string& name) { Append(StagesCompletedReported, name); }

private:
    using List = std::optional<std::vector<std::string>>;
    static bool Contains(const List& list, const std::string& name)
    {
        // Presence is tested first, since dereferencing an empty optional is undefined.
        return list && std::find(list->begin(), list->end(), name) != list->end();
    }
    static void Append(List& list, const std::string& name)
    {
        // Creates the list when needed, so adding works before Validate too. Duplicates are not
        // filtered; callers check Contains first.
        if (!list) list.emplace();
        list->push_back(name);
    }
};
// Fields are listed by name, so a new one that should be saved has to be added here as well.
DETAILER_SERIALIZE(AnalyticsManagerState, StagesStartedReported, StagesCompletedReported, OnboardingEventsReported,
                   UniqueEvents, TutorialDetailingAnalyticsStep, OpenAchievementsPanelCount)

} // namespace Services
