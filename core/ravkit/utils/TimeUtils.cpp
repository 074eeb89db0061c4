/*
 * Supplies the current Unix time and formats second counts as timer text, keeping no state between
 * calls.
 */
#include "core/ravkit/utils/TimeUtils.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"


namespace Ravkit::Modules::Utils {

int64_t TimeUtils::NowSeconds()
{
    return Engine::Clock::UnixSeconds();
}

std::string TimeUtils::TransformSecondsToTimerString(int64_t seconds, bool includeHours, bool includeMinutes,
                                                     bool includeSeconds)
{
    if (seconds < 0)
        seconds = 0;
    // For 3725 seconds this gives 1, 2 and 5: "01:02:05" in full, "02:05" with hours left out.
    const int64_t hours = seconds / 3600;
    const int64_t minutes = (seconds % 3600) / 60;
    const int64_t secs = (seconds % 3600) % 60;

    std::string text;
    if (includeHours)
        text += Engine::Format("{0:02}", hours);
    if (includeMinutes) {
        if (includeHours)
            text += ':';
        text += Engine::Format("{0:02}", minutes);
    }
    if (includeSeconds) {
        // A colon is written only after an earlier field, so the text never starts with one; with
        // no field included it is empty.
        if (includeHours || includeMinutes)
            text += ':';
        text += Engine::Format("{0:02}", secs);
    }
    return text;
}

} // namespace Ravkit::Modules::Utils
