/*
 * Spaces out the retries of a failing write and limits how often its failures are logged.
 */
#include "core/save/WriteBackoff.h"

#include <algorithm>

namespace Persistent {

bool WriteBackoff::Failed(double now)
{
    const bool first = _failures == 0;
    // Failures in a row give delays of 1, 2, 4, 8, 16 and then 30 seconds, since 32 is cut.
    _delay = first ? FirstDelaySeconds : std::min(_delay * 2.0, LongestDelaySeconds);
    _retryAt = now + _delay;
    ++_failures;
    // _loggedAt moves only with a logged failure, so unlogged ones do not postpone the next line.
    if (!first && now - _loggedAt < LogEverySeconds) return false;
    _loggedAt = now;
    return true;
}

int WriteBackoff::Succeeded()
{
    const int failures = _failures;
    *this = WriteBackoff();
    return failures;
}

} // namespace Persistent
