#pragma once
// Sprays: the hand taps on the middle of the screen, where the element camera frames the part
// being sprayed ("TapSpray" clip).
#include "tutorial/ADetailingTutorialSubController.h"

namespace Tutorial {

class DetailingTutorialSubControllerSprayTap : public ADetailingTutorialSubController {
public:
    using ADetailingTutorialSubController::ADetailingTutorialSubController;

protected:
    void OnShow() override;
    void OnHide() override { HideHand(); }
    void OnUpdate() override {}
};

} // namespace Tutorial
