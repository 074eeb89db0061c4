#pragma once
// The continue button: the upward hand, turned to point down, bobs just above the button.
// Touches do not hide it.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "tutorial/ADetailingTutorialSubController.h"

namespace Tutorial {

class DetailingTutorialSubControllerContinueButton : public ADetailingTutorialSubController {
public:
    // How far above the button the hand rises, as a share of the screen height.
    static constexpr float Lift = 0.05f;

    DetailingTutorialSubControllerContinueButton(DetailingTutorialController& parent, Engine::Transform* continueButton);

protected:
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Transform> _continueButton;
};

} // namespace Tutorial
