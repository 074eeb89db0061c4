/*
 * Measures the time from one frame's start to the next and sleeps out what is left of each frame.
 * EndFrame counts from the start that BeginFrame stored, so the two are called in turn.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace App {

FramePacer::FramePacer()
    : FramePacer([] { return Clock::now(); }, [](Clock::time_point until) { std::this_thread::sleep_until(until); })
{
}

FramePacer::FramePacer(Now now, SleepUntil sleepUntil) : _now(std::move(now)), _sleepUntil(std::move(sleepUntil)) {}

float FramePacer::BeginFrame()
{
    const Clock::time_point now = _now();
    float seconds = FirstFrameSeconds;
    // After a stall of 2 s the frame advances by 0.25 s, and the rest is dropped, not caught up
    // later.
    if (_frameStart)
        seconds = std::clamp(std::chrono::duration<float>(now - *_frameStart).count(), 0.0f, MaxFrameSeconds);
    _frameStart = now;
    return seconds;
}

void FramePacer::EndFrame(int targetFrameRate)
{
    if (targetFrameRate <= 0 || !_frameStart)
        return;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
    // At a target of 60 a frame that took 5 ms sleeps for about 11.7 ms more.
    const Clock::time_point due = *_frameStart + period;
    if (_now() < due)
        _sleepUntil(due);
}

} // namespace App
