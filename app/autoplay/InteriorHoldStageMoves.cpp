/*
 * Gathers world points on whatever is still to be held, projects them to the screen and holds one
 * of them per move. `_moves` counts the holds laid since Begin and picks the point, so repeated
 * moves work through the candidates instead of pressing the same spot. When nothing is in view, or
 * holding has stalled repeatedly, it taps the button for the next view.
 */
#include "app/autoplay/InteriorHoldStageMoves.h"

#include "app/autoplay/AutoPlayTouches.h"
#include "car/Car.h"
#include "car/elements/ECarInteriorElementState.h"
#include "car/elements/ICarInteriorElement.h"
#include "detailing/stages/CollectTrashState.h"
#include "detailing/stages/InteriorAssemblyState.h"
#include "detailing/stages/InteriorDisassemblyState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <optional>

namespace App::Autoplay {

namespace {

using namespace Detailing::DetailingStates;

// The middle of what the thing draws (its origin may sit inside other parts of the cabin), and
// points towards its sides, for when the middle is covered.
std::vector<Engine::Vector3> PointsOf(const Engine::Transform& transform)
{
    const auto* renderer = transform.gameObject()->GetComponentInChildren<Engine::MeshRenderer>();
    // With no mesh to measure, the object's own position is the single candidate.
    if (!renderer) return {transform.position()};
    const Engine::Bounds box = renderer->bounds();
    // Scaled down so that the side points stay within the box rather than on its faces.
    const Engine::Vector3 e = box.extents * 0.45f;
    // The centre comes first, so it is tried first; the other four are raised by `e.y` and shifted
    // along x or z.
    return {box.center,
            box.center + Engine::Vector3(e.x, e.y, 0.0f),
            box.center + Engine::Vector3(-e.x, e.y, 0.0f),
            box.center + Engine::Vector3(0.0f, e.y, e.z),
            box.center + Engine::Vector3(0.0f, e.y, -e.z)};
}

// Keeps the order of the places but drops those off screen, so the result can be shorter or empty.
std::vector<Engine::Vector2> InView(const std::vector<Engine::Vector3>& places)
{
    std::vector<Engine::Vector2> points;
    for (const Engine::Vector3& place : places) {
        Engine::Vector2 point;
        if (AutoPlayTouches::ScreenPointOf(place, point)) points.push_back(point);
    }
    return points;
}

// What is left to hold in the stage in front of the player, where it is now.
std::vector<Engine::Vector3> PlacesToHold(ADetailingState& stage)
{
    std::vector<Engine::Vector3> places;
    // Inactive pieces are passed over; they are no longer there to hold.
    if (dynamic_cast<CollectTrashState*>(&stage)) {
        if (stage.TargetCar)
            for (const auto& piece : stage.TargetCar->TrashObjects())
                if (piece && piece->activeInHierarchy())
                    for (const auto& point : PointsOf(*piece->transform())) places.push_back(point);
    } else if (auto* disassembly = dynamic_cast<InteriorDisassemblyState*>(&stage)) {
        // Only elements still in the assembled state are left to take out.
        for (auto* element : disassembly->ElementsToDisassembly())
            if (element && element->State() == Cars::CarElements::ECarInteriorElementState::Assembled && element->Transform())
                for (const auto& point : PointsOf(*element->Transform())) places.push_back(point);
    } else if (auto* assembly = dynamic_cast<InteriorAssemblyState*>(&stage)) {
        // The ghost gives the place to hold, not the element it is paired with.
        for (const auto& [ghost, element] : assembly->Ghosts())
            if (ghost && ghost->gameObject()->activeInHierarchy())
                for (const auto& point : PointsOf(*ghost)) places.push_back(point);
    }
    return places;
}

} // namespace

bool InteriorHoldStageMoves::Plays(const ADetailingState& stage) const
{
    return dynamic_cast<const CollectTrashState*>(&stage) || dynamic_cast<const InteriorDisassemblyState*>(&stage) ||
           dynamic_cast<const InteriorAssemblyState*>(&stage);
}

// Lays one hold or one tap on the next-view button, or nothing when there is nothing to hold or no
// such button.
void InteriorHoldStageMoves::Move(StageMoveContext& context)
{
    const std::vector<Engine::Vector3> places = PlacesToHold(context.Stage);
    if (places.empty()) return; // the stage is finishing: wait
    const std::vector<Engine::Vector2> points = InView(places);
    // Holds that take nothing try the next point; after a few, the next view.
    const bool stalled = context.IdleSeconds > StallSeconds * (context.IdleMoves + 1);
    // The threshold grows with the idle count: 4 s at zero idle moves, 8 s at one, 12 s at two.
    // The context is passed by reference, so the caller's count goes up as well.
    if (stalled) ++context.IdleMoves;
    // A stalled move that brings the count to a multiple of three gives up on this view: two idle
    // moves and more than 12 s make it three. Other stalls still hold a point.
    if (!points.empty() && !(stalled && context.IdleMoves % 3 == 0)) {
        // The remainder keeps the index valid as the number of visible points changes: with five
        // points, a count of 6 picks the second. The list is known not to be empty here.
        context.Touches.Hold(points[static_cast<size_t>(_moves++) % points.size()], HoldSeconds).Wait(0.3);
        return;
    }
    if (const TappableButton* next = FindButton(context.Buttons, "NextButton")) context.Touches.Tap(next->Center).Wait(0.8);
}

} // namespace App::Autoplay
