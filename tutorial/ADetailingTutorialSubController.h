#pragma once
// How one kind of hint moves the hand. The hints controller decides when it is shown and
// hidden and runs OnUpdate every frame while it is shown.
#include "engine/core/Vector3.h"

namespace Engine {
class Camera;
}

namespace Tutorial {

class DetailingTutorialController;

class ADetailingTutorialSubController {
public:
    explicit ADetailingTutorialSubController(DetailingTutorialController& parent) : Parent(parent) {}
    virtual ~ADetailingTutorialSubController() = default;
    ADetailingTutorialSubController(const ADetailingTutorialSubController&) = delete;
    ADetailingTutorialSubController& operator=(const ADetailingTutorialSubController&) = delete;

    bool IsVisible() const { return _isVisible; }
    bool DisableHideOnInput() const { return _disableHideOnInput; }

    void Show();
    void Hide();
    // Runs OnUpdate only while shown.
    void Update();

protected:
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnUpdate() = 0;

    // The hand on at scale 1, repeating the clip (none: still), with the "tap and hold"
    // caption or without.
    void ShowHand(const char* clip = nullptr, bool caption = false);
    // The clip stopped, the hand back at scale 1 and off, with the caption when it was shown.
    void HideHand(bool caption = false);
    // The caption under the hand, with the localized "tap_and_hold" text, on or off.
    void SetTapAndHoldCaption(bool active);
    void SetDisableHideOnInput(bool value) { _disableHideOnInput = value; }
    // Puts the hand on the main camera's screen projection of the world point.
    void PlaceHandAt(const Engine::Vector3& world);
    // The point's box of 0.1 units lies at least partly in the camera's view.
    static bool IsInView(const Engine::Camera& camera, const Engine::Vector3& position);

    DetailingTutorialController& Parent;

private:
    bool _isVisible = false;
    bool _disableHideOnInput = false;
};

} // namespace Tutorial
