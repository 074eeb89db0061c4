/*
 * Points the hand at the first entry of the game's button map, read again on each update so that
 * the hand follows a button that moves or is replaced. OnShow and OnHide pass the same flag, which
 * keeps the two calls paired.
 */
#include "tutorial/DetailingTutorialSubControllerRimHolesBrush.h"

#include "detailing/minigames/FenderCleaningSlotButton.h"
#include "detailing/minigames/RimHolesMiniGame.h"
#include "engine/core/GameObject.h"
#include "tutorial/DetailingTutorialController.h"

namespace Tutorial {

DetailingTutorialSubControllerRimHolesBrush::DetailingTutorialSubControllerRimHolesBrush(DetailingTutorialController& parent,
                                                                                         Detailing::Tools::RimHolesMiniGame* game)
    : ADetailingTutorialSubController(parent), _game(game)
{
}

void DetailingTutorialSubControllerRimHolesBrush::OnShow()
{
    ShowHand("TapAndHoldLong", true);
}

void DetailingTutorialSubControllerRimHolesBrush::OnHide()
{
    HideHand(true);
}

void DetailingTutorialSubControllerRimHolesBrush::OnUpdate()
{
    Engine::RectTransform* hand = Parent.Hand();
    // The empty test has to precede front(), which is undefined on an empty container.
    if (!_game || !hand || _game->ButtonsMap().empty())
        return;
    if (auto* button = _game->ButtonsMap().front().second.get())
        hand->SetPosition(button->transform()->position());
}

} // namespace Tutorial
