/*
 * Moves the hand along a closed curve computed from the clock alone, so no progress is stored
 * between frames.
 */
#include "tutorial/DetailingTutorialSubControllerEightShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tutorial/DetailingTutorialController.h"

#include <cmath>

namespace Tutorial {

void DetailingTutorialSubControllerEightShape::OnShow()
{
    ShowHand();
}

void DetailingTutorialSubControllerEightShape::OnHide()
{
    HideHand();
}

void DetailingTutorialSubControllerEightShape::OnUpdate()
{
    const float t = Engine::Time::time();
    // Height swings twice per sideways swing, so the path crosses itself at the centre; a loop
    // takes about 4.2 seconds.
    if (Engine::RectTransform* hand = Parent.Hand())
        hand->SetAnchoredPosition({HalfWidth * std::cos(1.5f * t), HalfHeight * std::sin(3.0f * t)});
}

} // namespace Tutorial
