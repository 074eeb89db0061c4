#pragma once
// Wall-clock time for game code. The source is injectable so tests and the headless player
// can fix or advance time; by default it is the system clock.
#include "engine/core/DateTime.h"

#include <cstdint>
#include <functional>

namespace Engine {

class Clock {
public:
    // Returns the current UTC time. A Local value is converted; Unspecified is taken as UTC.
    using Source = std::function<DateTime()>;

    static DateTime UtcNow();
    // Local time of the process's zone.
    static DateTime Now();
    // Whole seconds / milliseconds since 1970-01-01 UTC, floored; 64-bit.
    static std::int64_t UnixSeconds();
    static std::int64_t UnixMilliseconds();

    // Installs a source and returns the previous one (empty means the system clock).
    static Source SetSource(Source utcNow);
    static void ResetSource();

    // How a source's value is read: Local converts to UTC, Utc and Unspecified are UTC already.
    static DateTime AsUtc(DateTime value);
};

} // namespace Engine
