#pragma once
// Rubbing tools: the hand draws a figure eight, 700 wide and 350 high, around the screen's
// centre.
#include "tutorial/ADetailingTutorialSubController.h"

namespace Tutorial {

class DetailingTutorialSubControllerEightShape : public ADetailingTutorialSubController {
public:
    static constexpr float HalfWidth = 350.0f;
    static constexpr float HalfHeight = 175.0f;

    using ADetailingTutorialSubController::ADetailingTutorialSubController;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;
};

} // namespace Tutorial
