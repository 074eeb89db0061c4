#pragma once
// The rim-holes game: the hand holds on the game's first button ("TapAndHoldLong" clip) with
// the "tap and hold" caption.
#include "engine/core/Object.h"
#include "tutorial/ADetailingTutorialSubController.h"

namespace Detailing::Tools {
class RimHolesMiniGame;
}

namespace Tutorial {

class DetailingTutorialSubControllerRimHolesBrush : public ADetailingTutorialSubController {
public:
    DetailingTutorialSubControllerRimHolesBrush(DetailingTutorialController& parent, Detailing::Tools::RimHolesMiniGame* game);

protected:
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

private:
    Engine::Ref<Detailing::Tools::RimHolesMiniGame> _game;
};

} // namespace Tutorial
