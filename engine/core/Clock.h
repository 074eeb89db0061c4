#pragma once
// Wall-clock time for game code. The source is injectable so tests and the headless player
// can fix or advance time; by default it is the system clock.
#include "engine/core/DateTime.h"

#include <cstdint>
#include <functional>

namespace Engine {

class Clock {
public:
    // Returns the current UTC time. A value of another kind is read as ToUniversalTime reads it.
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
};

} // namespace Engine
