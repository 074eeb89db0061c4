/*
 * Acts out the fender game's stroke as a loop of four timed stages. OnUpdate adds the frame time
 * to a timer, runs the current stage and moves to the next once a second has passed. The arc is
 * fetched from the game each frame; without one the hand keeps its place while the scaling and the
 * stages go on.
 */
#include "tutorial/DetailingTutorialSubControllerFenderBrush.h"

#include "detailing/minigames/FenderCleaningMiniGame.h"
#include "detailing/minigames/FollowArc.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tutorial/DetailingTutorialController.h"

#include <algorithm>

namespace Tutorial {

DetailingTutorialSubControllerFenderBrush::DetailingTutorialSubControllerFenderBrush(DetailingTutorialController& parent,
                                                                                     Detailing::Tools::FenderCleaningMiniGame* game)
    : ADetailingTutorialSubController(parent), _game(game)
{
}

void DetailingTutorialSubControllerFenderBrush::OnShow()
{
    ShowHand();
}

void DetailingTutorialSubControllerFenderBrush::OnHide()
{
    HideHand();
}

void DetailingTutorialSubControllerFenderBrush::ScaleToward(float scale, float deltaTime)
{
    Engine::RectTransform* hand = Parent.Hand();
    if (!hand)
        return;
    const float current = hand->localScale().x;
    // Closes part of the gap each frame: at 0.02 seconds a fifth, so 1.0 heading for 0.9 becomes
    // 0.98. The clamp stops a long frame from overshooting.
    const float next = current + (scale - current) * std::clamp(10.0f * deltaTime, 0.0f, 1.0f);
    hand->SetLocalScale(Engine::Vector3(next, next, next));
}

void DetailingTutorialSubControllerFenderBrush::OnUpdate()
{
    const float deltaTime = Engine::Time::deltaTime();
    _timer += deltaTime;
    Detailing::Tools::FollowArc* arc = _game ? _game->GetFollowArc() : nullptr;
    const bool rightToLeft = arc && arc->RightToLeft;
    switch (_stage) {
    case 0:
        ScaleToward(PressedScale, deltaTime);
        // The timer doubles as the position on the arc; right to left, 0.25 becomes 0.75.
        if (arc)
            PlaceHandAt(arc->GetWorldPoint(rightToLeft ? 1.0f - _timer : _timer));
        break;
    case 1:
        ScaleToward(1.0f, deltaTime);
        break;
    case 2:
        if (arc) {
            const Engine::Vector3 end = arc->GetWorldPoint(rightToLeft ? 0.0f : 1.0f);
            const Engine::Vector3 start = arc->GetWorldPoint(rightToLeft ? 1.0f : 0.0f);
            // Returns in a straight line, not back along the arc.
            PlaceHandAt(Engine::Vector3::Lerp(end, start, std::clamp(_timer, 0.0f, 1.0f)));
        }
        break;
    default:
        // Presses in place before stage 0 starts the next sweep.
        ScaleToward(PressedScale, deltaTime);
        break;
    }
    if (_timer >= 1.0f) {
        _timer = 0.0f;
        _stage = (_stage + 1) % 4;
    }
}

} // namespace Tutorial
