/*
 * Moves the parent's upward hand between the continue button and a point a little above it. OnShow
 * switches the hand on and turns it over, OnUpdate places it from the button's current position,
 * so it follows a button that moves, and OnHide undoes what OnShow did.
 */
#include "tutorial/DetailingTutorialSubControllerContinueButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "tutorial/DetailingTutorialController.h"

#include <algorithm>
#include <cmath>

namespace Tutorial {

DetailingTutorialSubControllerContinueButton::DetailingTutorialSubControllerContinueButton(DetailingTutorialController& parent,
                                                                                           Engine::Transform* continueButton)
    : ADetailingTutorialSubController(parent), _continueButton(continueButton)
{
    SetDisableHideOnInput(true);
}

void DetailingTutorialSubControllerContinueButton::OnShow()
{
    if (Engine::RectTransform* hand = Parent.HandUp()) {
        hand->gameObject()->SetActive(true);
        hand->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    }
}

void DetailingTutorialSubControllerContinueButton::OnHide()
{
    if (Engine::RectTransform* hand = Parent.HandUp()) {
        // The hand belongs to the parent, so the half turn must not be left on it.
        hand->SetLocalRotation(Engine::Quaternion::identity());
        hand->gameObject()->SetActive(false);
    }
}

void DetailingTutorialSubControllerContinueButton::OnUpdate()
{
    Engine::RectTransform* hand = Parent.HandUp();
    if (!hand || !_continueButton)
        return;
    const Engine::Vector3 button = _continueButton->position();
    const Engine::Vector3 raised = button + Engine::Vector3(0.0f, Lift * Parent.ScreenSize().y, 0.0f);
    // Maps the sine from -1..1 to 0..1, one bob in about 2.1 seconds. On a screen 1000 high the
    // lift is 50, so a sine of 0 puts the hand 25 above the button.
    const float t = std::clamp((std::sin(3.0f * Engine::Time::time()) + 1.0f) / 2.0f, 0.0f, 1.0f);
    hand->SetPosition(Engine::Vector3::Lerp(button, raised, t));
}

} // namespace Tutorial
