#pragma once
// A hand-driven clock: while it lives, Clock reads its time; it moves only when told.
// On destruction the source it replaced is put back.
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <cstdint>

namespace Engine {

class FixedClock {
public:
    // Times given as Local are converted to UTC; Utc and Unspecified ones are used as they are.
    explicit FixedClock(DateTime utcNow = DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc));
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void Set(DateTime utcNow);
    void SetUnixSeconds(std::int64_t seconds);
    void Advance(TimeSpan span);
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    DateTime UtcNow() const { return _utcNow; }

private:
    DateTime _utcNow;
    Clock::Source _previous;
};

} // namespace Engine
