#pragma once
// One reward line of a finished job.
namespace Career {

enum class EGameJobRewardSource {
    Job = 0,
    GarageBonus = 1,
    ToolsBonus = 2,
};

struct GameJobReward {
    EGameJobRewardSource Source = EGameJobRewardSource::Job;
    int Gold = 0;
    int Premium = 0;
    int Exp = 0;

    bool operator==(const GameJobReward&) const = default;
};

} // namespace Career
