/*
 * Drags the finger across the screen in rows, and swaps the sweep for a button tap or a long hold
 * once the idle time passes a limit that grows with each such try.
 */
#include "app/autoplay/SweepStageMoves.h"

#include "app/autoplay/AutoPlayTouches.h"

#include <algorithm>
#include <utility>

namespace App::Autoplay {

namespace {
// Rows at the height of the view arrows keep clear of them.
constexpr int SweepRows = 12;
constexpr double SweepRowSeconds = 0.45;
constexpr float SweepLow = 0.06f, SweepHigh = 0.76f;
constexpr float SweepEdge = 0.02f, ArrowsEdge = 0.16f, ArrowsLow = 0.43f, ArrowsHigh = 0.57f;
constexpr double HoldSeconds = 3.0;
} // namespace

void SweepStageMoves::Move(StageMoveContext& context)
{
    // The limit is 20 s for the first try, 40 s for the second, and so on.
    if (context.IdleSeconds > StallSeconds * (context.IdleMoves + 1)) {
        ++context.IdleMoves;
        // Odd tries look for the button; without one they fall through to the hold.
        if (context.IdleMoves % 2 == 1) {
            if (const TappableButton* next = FindButton(context.Buttons, "NextButton")) {
                context.Touches.Tap(next->Center);
                return;
            }
        }
        context.Touches.Hold(AutoPlayTouches::AtShare(0.5f, 0.5f), HoldSeconds);
        return;
    }
    Sweep(context.Touches);
}

void SweepStageMoves::Sweep(AutoPlayTouches& touches)
{
    // Every other sweep runs between the last one's rows.
    const float offset = (_sweeps % 2 == 0 ? 0.0f : 0.5f) / static_cast<float>(SweepRows - 1);
    for (int row = 0; row < SweepRows; ++row) {
        // A shifted sweep adds 0.5 / 11, about 0.045, which would take the last row past 1, hence
        // the clamp.
        const float t = std::min(1.0f, static_cast<float>(row) / static_cast<float>(SweepRows - 1) + offset);
        const float share = SweepLow + (SweepHigh - SweepLow) * t;
        // In an unshifted sweep rows 6 to 8 (shares 0.44 to 0.57) get the wider margin.
        const float edge = share >= ArrowsLow && share <= ArrowsHigh ? ArrowsEdge : SweepEdge;
        Engine::Vector2 from = AutoPlayTouches::AtShare(edge, share), to = AutoPlayTouches::AtShare(1.0f - edge, share);
        if (row % 2 == 1) std::swap(from, to);
        touches.Drag(from, to, SweepRowSeconds);
    }
    ++_sweeps;
}

} // namespace App::Autoplay
