#pragma once
// What a price is paid in; saved and authored as these integers.

namespace Career {

enum class ECurrencyType {
    Gold = 0,
    Premium = 1,
    RewardedVideo = 2,
};

} // namespace Career
