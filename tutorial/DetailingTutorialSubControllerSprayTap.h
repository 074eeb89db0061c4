#pragma once
// Sprays: the hand taps where it stands ("TapSpray" clip).
#include "tutorial/ADetailingTutorialSubController.h"

namespace Tutorial {

class DetailingTutorialSubControllerSprayTap : public ADetailingTutorialSubController {
public:
    using ADetailingTutorialSubController::ADetailingTutorialSubController;

protected:
    void OnShow() override { ShowHand("TapSpray"); }
    void OnHide() override { HideHand(); }
    void OnUpdate() override {}
};

} // namespace Tutorial
