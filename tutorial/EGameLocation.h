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

} // namespace Tutorial
