#pragma once
// When a record whose write failed is tried again: one second after the first failure, then
// twice as long after each further one, at most thirty seconds apart. Failures are worth a log
// line the first time and then once a minute, so a full disk does not flood the log.
namespace Persistent {

class WriteBackoff {
public:
    static constexpr double FirstDelaySeconds = 1.0;
    static constexpr double LongestDelaySeconds = 30.0;
    static constexpr double LogEverySeconds = 60.0;

    // Some write failed and no write has succeeded since.
    bool Waiting() const { return _failures > 0; }
    // A write may be tried at now.
    bool Due(double now) const { return _failures == 0 || now >= _retryAt; }
    double RetryAt() const { return _retryAt; }
    double Delay() const { return _delay; }

    // Records a failed write at now; true when this failure should be logged.
    bool Failed(double now);
    // Records a write that succeeded; answers how many failed before it (0 when none did).
    int Succeeded();

private:
    int _failures = 0;
    double _delay = 0.0;
    double _retryAt = 0.0;
    double _loggedAt = 0.0;
};

} // namespace Persistent
