/*
 * Plays the wheel stage by turning its current step into one touch gesture per call. The two
 * mini-game steps take their targets from the game's own arc points or buttons, while the spray
 * and brush steps aim at the rim's centre through FingerFor. Progress lives in the stage and its
 * games, so each call works from what is left.
 */
#include "app/autoplay/WheelsStageMoves.h"

#include "app/autoplay/AutoPlayTouches.h"
#include "car/elements/CarWheel.h"
#include "car/elements/CarWheelRim.h"
#include "detailing/minigames/FenderCleaningMiniGame.h"
#include "detailing/minigames/FollowArc.h"
#include "detailing/minigames/RimHolesMiniGame.h"
#include "detailing/stages/CleanWheelsState.h"
#include "detailing/tools/ADetailingTool.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace App::Autoplay {

using Detailing::DetailingStates::CleanWheelsState;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The finger that aims a tool at the world point: tools aim a little above the finger.
bool FingerFor(const Vector3& world, Vector2& finger)
{
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera)
        return false;
    const Vector3 v = camera->WorldToViewportPoint(world);
    // A depth of zero or less means the point is not in front of the camera, where its projection
    // would be meaningless.
    if (v.z <= 0.0f)
        return false;
    // The offset is a share of the view's height, so it is subtracted before the conversion to
    // pixels.
    const Vector3 p = camera->ViewportToScreenPoint({v.x, v.y - Detailing::Tools::ADetailingTool::VerticalOffset, 0.0f});
    finger = {p.x, p.y};
    return true;
}

// The arc's points still to collect, next first, on the band's middle line.
std::vector<Vector2> ArcStroke(const Detailing::Tools::FollowArc& arc)
{
    std::vector<Vector2> stroke;
    const auto& points = arc.Points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A right-to-left arc is read from the back: with five points, i = 0 takes index 4.
        const Vector3 p = points[arc.RightToLeft ? points.size() - 1 - i : i];
        // Pulls the point towards the arc's local origin by half the thickness: (0, 2, 0) with a
        // thickness of 0.4 becomes (0, 1.8, 0).
        const Vector3 middle = p - p.normalized() * (arc._thickness / 2.0f);
        Vector2 screen;
        // Points that give no screen position are dropped, so the stroke can come back shorter or
        // empty.
        if (AutoPlayTouches::ScreenPointOf(arc.transform()->TransformPoint(middle), screen))
            stroke.push_back(screen);
    }
    return stroke;
}

} // namespace

bool WheelsStageMoves::Plays(const Detailing::DetailingStates::ADetailingState& stage) const
{
    return dynamic_cast<const CleanWheelsState*>(&stage) != nullptr;
}

void WheelsStageMoves::Move(StageMoveContext& context)
{
    auto& stage = static_cast<CleanWheelsState&>(context.Stage);
    Cars::CarElements::CarWheel* wheel = stage.CurrentWheel();
    Cars::CarElements::CarWheelRim* rim = wheel ? wheel->CarWheelRim() : nullptr;
    if (!rim || stage.ShowingCompletedAnimation())
        return;
    AutoPlayTouches& touches = context.Touches;
    switch (stage.Stage()) {
    case CleanWheelsState::EStage::BrushFender:
        if (auto* game = rim->FenderCleaningMiniGame(); game && game->GetFollowArc()) {
            const std::vector<Vector2> stroke = ArcStroke(*game->GetFollowArc());
            // A single point makes no path to slide along, so it is held for two legs' time, 0.1
            // s.
            if (stroke.size() == 1)
                touches.Hold(stroke.front(), ArcLegSeconds * 2.0);
            else if (!stroke.empty())
                touches.Stroke(stroke, ArcLegSeconds);
        }
        break;
    case CleanWheelsState::EStage::BrushRimHoles:
        // Each hold button sits over its hole; the first still there is held.
        if (auto* game = stage.RimHolesGame(); game && !game->ButtonsMap().empty()) {
            Vector2 point;
            if (AutoPlayTouches::ScreenPointOf(game->ButtonsMap().front().first->position(), point))
                touches.Hold(point, HoleHoldSeconds);
        }
        break;
    case CleanWheelsState::EStage::Spray: {
        Vector2 finger;
        if (FingerFor(rim->GetWorldCenter(), finger))
            touches.Tap(finger).Wait(0.3);
        break;
    }
    case CleanWheelsState::EStage::Brush: {
        Vector2 middle;
        if (!FingerFor(rim->GetWorldCenter(), middle))
            break;
        std::vector<Vector2> circle;
        // Steps of half a radian up to 20 radians make a little over three turns. A turn is not a
        // whole number of steps, so later turns land between the earlier points.
        for (int i = 0; i <= 40; ++i) {
            const float a = static_cast<float>(i) * 0.5f;
            circle.push_back(middle + Vector2(std::cos(a), std::sin(a)) * 30.0f);
        }
        // The 41 points have 40 legs between them, giving 2.0 / 40 = 0.05 s for each.
        touches.Stroke(circle, ScrubSeconds / 40.0);
        break;
    }
    }
}

} // namespace App::Autoplay
