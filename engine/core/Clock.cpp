/*
 * Every reading goes through UtcNow, so one installed source governs local time and the Unix
 * counts alike. The source is a process-wide function object, and an empty one selects the system
 * clock.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <utility>

namespace Engine {

namespace {

Clock::Source& CurrentSource()
{
    // A function-local static is built on first use, so the clock also works during static
    // initialisation elsewhere.
    static Clock::Source source;
    return source;
}

DateTime SystemUtcNow()
{
    using namespace std::chrono;
    // Converts to ticks of 100 ns, the unit the epoch offset is added in.
    const auto sinceEpoch = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

} // namespace

DateTime Clock::AsUtc(DateTime value)
{
    // SpecifyKind only relabels the value as UTC; the clock reading is not shifted.
    return value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value.SpecifyKind(DateTimeKind::Utc);
}

DateTime Clock::UtcNow()
{
    const Source& source = CurrentSource();
    if (!source) {
        return SystemUtcNow();
    }
    return AsUtc(source());
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

std::int64_t Clock::UnixSeconds() { return UtcNow().ToUnixTimeSeconds(); }

std::int64_t Clock::UnixMilliseconds() { return UtcNow().ToUnixTimeMilliseconds(); }

Clock::Source Clock::SetSource(Source utcNow) { return std::exchange(CurrentSource(), std::move(utcNow)); }

void Clock::ResetSource() { CurrentSource() = nullptr; }

} // namespace Engine
