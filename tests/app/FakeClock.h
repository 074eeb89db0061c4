#pragma once
// A clock the frame pacer reads and sleeps on: time moves only when the test advances it or
// the pacer sleeps, and every sleep is recorded.
#include "app/FramePacer.h"

#include <vector>

namespace App::Testing {

class FakeClock {
public:
    using Clock = FramePacer::Clock;

    FramePacer MakePacer()
    {
        return FramePacer([this] { return _now; }, [this](Clock::time_point until) {
            sleeps.push_back(until - _now);
            _now = until;
        });
    }
    void Advance(Clock::duration by) { _now += by; }

    std::vector<Clock::duration> sleeps;

private:
    Clock::time_point _now{};
};

} // namespace App::Testing
