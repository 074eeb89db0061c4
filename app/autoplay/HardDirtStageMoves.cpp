/*
 * Plays the stage with one unbroken zigzag touch across the current patch per move. When the patch
 * cannot be worked on or seen, no touch is laid, which makes the player wait and look again.
 */
#include "app/autoplay/HardDirtStageMoves.h"

#include "app/autoplay/AutoPlayTouches.h"
#include "car/elements/IHardDirt.h"
#include "detailing/stages/RemoveHardDirtState.h"
#include "detailing/tools/ADetailingTool.h"

namespace App::Autoplay {

namespace {
constexpr float ScrubShare = 0.07f; // of the screen's width, each side of the patch
constexpr double StrokeSeconds = 0.35;
constexpr int Strokes = 6;
} // namespace

bool HardDirtStageMoves::Plays(const Detailing::DetailingStates::ADetailingState& stage) const
{
    return dynamic_cast<const Detailing::DetailingStates::RemoveHardDirtState*>(&stage) != nullptr;
}

void HardDirtStageMoves::Move(StageMoveContext& context)
{
    // The unchecked cast relies on Plays having accepted this stage.
    auto& stage = static_cast<Detailing::DetailingStates::RemoveHardDirtState&>(context.Stage);
    const int current = stage.Current();
    // The index is tested at both ends before it is used, since the stage may have no current
    // patch.
    if (stage.Completed || stage.ShowingCompletedAnimation() || current < 0 ||
        current >= static_cast<int>(stage.HardDirts().size()))
        return;
    Engine::Vector2 patch;
    if (!AutoPlayTouches::ScreenPointOf(stage.HardDirts()[static_cast<std::size_t>(current)]->GetWorldCenter(), patch))
        return;
    const Engine::Vector2 screen = AutoPlayTouches::Screen();
    const Engine::Vector2 finger(patch.x, patch.y - screen.y * Detailing::Tools::ADetailingTool::VerticalOffset);
    const Engine::Vector2 side(screen.x * ScrubShare, 0.0f);
    std::vector<Engine::Vector2> points;
    // Six legs need seven points: even ones lie left of the finger, odd ones right, so the scrub
    // starts and ends on the left after 6 × 0.35 = 2.1 s of movement.
    for (int i = 0; i <= Strokes; ++i)
        points.push_back(i % 2 == 0 ? finger - side : finger + side);
    context.Touches.Stroke(points, StrokeSeconds);
}

} // namespace App::Autoplay
