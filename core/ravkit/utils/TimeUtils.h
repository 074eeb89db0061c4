#pragma once
// Unix time and timer texts ("01:02:05").
#include <cstdint>
#include <string>

namespace Ravkit::Modules::Utils {

class TimeUtils {
public:
    // Whole seconds since 1970-01-01 00:00 UTC. 64-bit, so it does not wrap in 2038.
    static int64_t NowSeconds();

    // Hours, minutes and seconds as "00" fields joined by ':'. Each field is the remainder within
    // the next larger unit whether or not that unit is shown; hours are not limited to 24.
    // A negative count reads as zero (a timer that has run out).
    static std::string TransformSecondsToTimerString(int64_t seconds, bool includeHours, bool includeMinutes,
                                                     bool includeSeconds);
};

} // namespace Ravkit::Modules::Utils
