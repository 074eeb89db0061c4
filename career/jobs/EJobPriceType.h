#pragma once
// How a job is accepted and, for a finished job, which delivery was chosen.

namespace Career {

enum class EJobPriceType {
    Gold = 0,
    Premium = 1,
    Video = 2,
};

} // namespace Career
