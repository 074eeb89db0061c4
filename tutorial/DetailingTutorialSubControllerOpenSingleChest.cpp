/*
 * Keeps the tutorial hand on a chest's transform and makes it pulse while the hint runs. Each
 * update computes scale and position afresh, so nothing builds up between frames, and a missing
 * chest leaves the hand pulsing where it is.
 */
#include "tutorial/DetailingTutorialSubControllerOpenSingleChest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tutorial/DetailingTutorialController.h"

#include <algorithm>
#include <cmath>

namespace Tutorial {

DetailingTutorialSubControllerOpenSingleChest::DetailingTutorialSubControllerOpenSingleChest(DetailingTutorialController& parent,
                                                                                             Engine::Transform* chest)
    : ADetailingTutorialSubController(parent), _chest(chest)
{
}

void DetailingTutorialSubControllerOpenSingleChest::OnShow()
{
    ShowHand();
}

void DetailingTutorialSubControllerOpenSingleChest::OnHide()
{
    HideHand();
}

void DetailingTutorialSubControllerOpenSingleChest::OnUpdate()
{
    Engine::RectTransform* hand = Parent.Hand();
    if (!hand)
        return;
    // The sine is mapped from -1..1 to 0..1, so the scale runs from 0.92 to 1.0; a sine of 0 gives
    // 0.96.
    const float scale = 0.92f + 0.08f * std::clamp((std::sin(5.0f * Engine::Time::time()) + 1.0f) / 2.0f, 0.0f, 1.0f);
    hand->SetLocalScale(Engine::Vector3(scale, scale, scale));
    if (_chest)
        hand->SetPosition(_chest->position());
}

} // namespace Tutorial
