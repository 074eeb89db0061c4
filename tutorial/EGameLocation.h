#pragma once
// The places in the game flow that states announce to the tutorial.

namespace Tutorial {

enum class EGameLocation {
    WorldMapFirstGarage = 0,
    JobCompletedBeforeRewards = 1,
    MainState = 2,
    JobCompletedAfterRewardsBeforeToolsPopup = 3,
    JobCompletedAfterRewardsOnToolsPopup = 4,
    JobCompletedContinueButtonVisible = 5,
    JobCompletedBeforeChests = 6,
    TuningState = 7,
    PrepareCarState = 8,
    PhotoModeState = 9,
};

// The location's name, as the log prints it.
inline const char* ToString(EGameLocation location)
{
    static const char* const names[] = {"WorldMapFirstGarage", "JobCompletedBeforeRewards", "MainState",
                                        "JobCompletedAfterRewardsBeforeToolsPopup", "JobCompletedAfterRewardsOnToolsPopup",
                                        "JobCompletedContinueButtonVisible", "JobCompletedBeforeChests", "TuningState",
                                        "PrepareCarState", "PhotoModeState"};
    const int index = static_cast<int>(location);
    return index >= 0 && index < 10 ? names[index] : "Unknown";
}

} // namespace Tutorial
