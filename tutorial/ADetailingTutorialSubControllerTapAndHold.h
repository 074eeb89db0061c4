#pragma once
// The hand that holds on something to grab ("TapAndHold" clip) with the "tap and hold"
// caption; the kinds differ in what they point at.
#include "tutorial/ADetailingTutorialSubController.h"

namespace Tutorial {

class ADetailingTutorialSubControllerTapAndHold : public ADetailingTutorialSubController {
public:
    using ADetailingTutorialSubController::ADetailingTutorialSubController;

protected:
    void OnShow() override { ShowHand("TapAndHold", true); }
    void OnHide() override { HideHand(true); }
};

} // namespace Tutorial
