#pragma once
// Paces the windowed frame loop. BeginFrame gives the time the frame advances the game by: the
// real time since the previous frame, capped so a stall (a dragged window, a breakpoint) does
// not throw timers and tweens far ahead. EndFrame waits until the frame's share of a second at
// the target rate has passed, for displays whose buffer swap does not wait for vsync.
#include <chrono>
#include <functional>
#include <optional>

namespace App {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    // What the first frame advances by (nothing came before it), and the cap on any frame.
    static constexpr float FirstFrameSeconds = 1.0f / 60.0f;
    static constexpr float MaxFrameSeconds = 0.25f;

    // The steady clock and the thread's sleep.
    FramePacer();
    FramePacer(Now now, SleepUntil sleepUntil);

    float BeginFrame();
    // No wait for a target frame rate <= 0 (the display's vsync alone paces the loop).
    void EndFrame(int targetFrameRate);

private:
    Now _now;
    SleepUntil _sleepUntil;
    std::optional<Clock::time_point> _frameStart;
};

} // namespace App
