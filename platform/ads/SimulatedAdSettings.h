#pragma once
// How the simulated ad networks behave when nothing scripts them: read from a settings file
// so a person trying the game can pick how every ad ends.
#include "engine/serialize/JsonFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ads {

enum class ESimulatedAdOutcome {
    Completed,        // watched to the end (a rewarded ad reports its reward, then closes)
    Skipped,          // closed early, no reward
    FailedToDisplay,  // the ad could not be shown
    RewardAfterHidden // closed first, the reward reported afterwards
};

std::optional<ESimulatedAdOutcome> ParseSimulatedAdOutcome(std::string_view text);
const char* ToString(ESimulatedAdOutcome outcome);

struct SimulatedAdSettings {
    float LoadDelaySeconds = 1.0f;
    float AdDurationSeconds = 5.0f;
    // "completed", "skipped", "failed_to_display" or "reward_after_hidden".
    std::string Outcome = "completed";
    // Loads that fail before one succeeds, for every unit.
    int FailedLoadsBeforeFill = 0;

    ESimulatedAdOutcome DefaultOutcome() const;
};
DETAILER_SERIALIZE(SimulatedAdSettings, LoadDelaySeconds, AdDurationSeconds, Outcome, FailedLoadsBeforeFill)

} // namespace Platform::Ads
