/*
 * Swaps Clock's source for one that reads _utcNow, keeping the old one to restore.
 */
#include "engine/core/FixedClock.h"

#include <utility>

namespace Engine {

FixedClock::FixedClock(DateTime utcNow) : _utcNow(Clock::AsUtc(utcNow))
{
    _previous = Clock::SetSource([this] { return _utcNow; });
}

// Nested clocks must die in reverse order, as each restores its own predecessor.
FixedClock::~FixedClock() { Clock::SetSource(std::move(_previous)); }

void FixedClock::Set(DateTime utcNow) { _utcNow = Clock::AsUtc(utcNow); }

void FixedClock::SetUnixSeconds(std::int64_t seconds) { _utcNow = DateTime::FromUnixTimeSeconds(seconds); }

void FixedClock::Advance(TimeSpan span) { _utcNow = _utcNow.Add(span); }

} // namespace Engine
