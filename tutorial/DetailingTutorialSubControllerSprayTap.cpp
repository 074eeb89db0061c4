/*
 * Shows the tapping hand and zeroes its anchored position once; the empty OnUpdate never moves it
 * afterwards.
 */
#include "tutorial/DetailingTutorialSubControllerSprayTap.h"

#include "tutorial/DetailingTutorialController.h"

namespace Tutorial {

void DetailingTutorialSubControllerSprayTap::OnShow()
{
    ShowHand("TapSpray");
    if (Engine::RectTransform* hand = Parent.Hand())
        hand->SetAnchoredPosition({0.0f, 0.0f});
}

} // namespace Tutorial
