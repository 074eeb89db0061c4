/*
 * Maps ad outcomes to their setting texts and back, so both functions must change together when an
 * outcome is added. The configured text is parsed anew on each call of DefaultOutcome.
 */
#include "platform/ads/SimulatedAdSettings.h"

#include "engine/core/Log.h"

namespace Platform::Ads {

// The match is exact and case-sensitive: "Completed" or an empty text gives nullopt, which
// DefaultOutcome turns into a logged error and Completed.
std::optional<ESimulatedAdOutcome> ParseSimulatedAdOutcome(std::string_view text)
{
    if (text == "completed")
        return ESimulatedAdOutcome::Completed;
    if (text == "skipped")
        return ESimulatedAdOutcome::Skipped;
    if (text == "failed_to_display")
        return ESimulatedAdOutcome::FailedToDisplay;
    if (text == "reward_after_hidden")
        return ESimulatedAdOutcome::RewardAfterHidden;
    return std::nullopt;
}

const char* ToString(ESimulatedAdOutcome outcome)
{
    switch (outcome) {
    case ESimulatedAdOutcome::Completed: return "completed";
    case ESimulatedAdOutcome::Skipped: return "skipped";
    case ESimulatedAdOutcome::FailedToDisplay: return "failed_to_display";
    case ESimulatedAdOutcome::RewardAfterHidden: return "reward_after_hidden";
    }
    return "completed";
}

ESimulatedAdOutcome SimulatedAdSettings::DefaultOutcome() const
{
    if (const auto outcome = ParseSimulatedAdOutcome(Outcome))
        return *outcome;
    Engine::Log::Error("Simulated ads: unknown outcome '" + Outcome + "', ads complete");
    return ESimulatedAdOutcome::Completed;
}

} // namespace Platform::Ads
