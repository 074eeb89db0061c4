/*
 * Queues one press-and-hold per call on the stage's current window, and nothing while the stage
 * blocks input or has no window left.
 */
#include "app/autoplay/WindowReplacementStageMoves.h"

#include "app/autoplay/AutoPlayTouches.h"
#include "app/autoplay/ElementAim.h"
#include "car/elements/ICarWindow.h"
#include "detailing/stages/ReplaceWindowState.h"

namespace App::Autoplay {

using Detailing::DetailingStates::ReplaceWindowState;

bool WindowReplacementStageMoves::Plays(const Detailing::DetailingStates::ADetailingState& stage) const
{
    return dynamic_cast<const ReplaceWindowState*>(&stage) != nullptr;
}

void WindowReplacementStageMoves::Move(StageMoveContext& context)
{
    const auto& stage = static_cast<const ReplaceWindowState&>(context.Stage);
    if (stage.InputBlocked())
        return;
    const auto& windows = stage.Windows();
    // An index equal to the window count is past the end; returning here keeps the lookup below in
    // range.
    if (stage.CurrentWindowIndex() >= static_cast<int>(windows.size()))
        return;
    Engine::Vector2 point;
    // Any touch counts; on the pane it reads as meant for it.
    if (!ElementAim::PointOn(*windows[static_cast<std::size_t>(stage.CurrentWindowIndex())], point))
        point = AutoPlayTouches::AtShare(0.5f, 0.5f);
    // The short wait keeps a gap between this hold and whatever is queued next.
    context.Touches.Hold(point, HoldSeconds).Wait(0.2);
}

} // namespace App::Autoplay
