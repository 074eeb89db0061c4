#pragma once
// How accepting a job ended, and how it may be accepted.

namespace Core {

enum class EAcceptJobResult {
    Success = 0,
    NotEnoughGold = 1,
    NotEnoughPremium = 2,
    FailedToShowAd = 3,
    ParkingIsFull = 4,
    PlayerLevelTooLow = 5,
};

enum class EAcceptJobFlags {
    None = 0,
    ForceFree = 1,
    SkipAnalytics = 2,
};

constexpr EAcceptJobFlags operator|(EAcceptJobFlags a, EAcceptJobFlags b)
{
    return static_cast<EAcceptJobFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(EAcceptJobFlags flags, EAcceptJobFlags flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

} // namespace Core
