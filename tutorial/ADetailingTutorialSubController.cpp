/*
 * Keeps the shown state of a hint and gives the kinds of hint their common ways to move the hand.
 * Show and Hide pass a change of state on to OnShow and OnHide, and Update reaches OnUpdate while
 * the hint is shown. The hand, its animation, the caption and the camera belong to the parent
 * controller and are asked for at each use; a part that is absent is skipped.
 */
#include "tutorial/ADetailingTutorialSubController.h"

#include "core/localization/LocalizationSystem.h"
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/text/RtlShaper.h"
#include "tutorial/DetailingTutorialController.h"
#include "tutorial/DetailingTutorialHandAnimation.h"

namespace Tutorial {

void ADetailingTutorialSubController::Show()
{
    // The controller calls Show in every frame in which the hand is due, so OnShow must not run
    // again and restart the clip.
    if (_isVisible)
        return;
    _isVisible = true;
    OnShow();
}

void ADetailingTutorialSubController::Hide()
{
    if (!_isVisible)
        return;
    _isVisible = false;
    OnHide();
}

void ADetailingTutorialSubController::Update()
{
    if (_isVisible)
        OnUpdate();
}

void ADetailingTutorialSubController::ShowHand(const char* clip, bool caption)
{
    if (Engine::RectTransform* hand = Parent.Hand()) {
        hand->gameObject()->SetActive(true);
        hand->SetLocalScale(Engine::Vector3::one());
    }
    // Without a clip the animation is left alone, not stopped.
    if (DetailingTutorialHandAnimation* animation = clip ? Parent.HandAnimation() : nullptr)
        animation->Play(clip);
    if (caption)
        SetTapAndHoldCaption(true);
}

void ADetailingTutorialSubController::HideHand(bool caption)
{
    // Stopped before the scale is reset, so that the clip does not write its own scale over it.
    if (DetailingTutorialHandAnimation* animation = Parent.HandAnimation())
        animation->Stop();
    if (Engine::RectTransform* hand = Parent.Hand()) {
        hand->SetLocalScale(Engine::Vector3::one());
        hand->gameObject()->SetActive(false);
    }
    if (caption)
        SetTapAndHoldCaption(false);
}

void ADetailingTutorialSubController::SetTapAndHoldCaption(bool active)
{
    Engine::Label* caption = Parent.TutorialText();
    if (!caption)
        return;
    if (active) {
        const std::string text = Localization::LocalizationSystem::Get("tap_and_hold");
        // Shape already puts the letters in display order, so the label must not turn them round a
        // second time.
        caption->SetRightToLeft(false);
        caption->SetText(Localization::LocalizationSystem::IsRightToLeft() ? Engine::RtlShaper::Shape(text) : text);
    }
    caption->gameObject()->SetActive(active);
}

void ADetailingTutorialSubController::PlaceHandAt(const Engine::Vector3& world)
{
    Engine::RectTransform* hand = Parent.Hand();
    Engine::Camera* camera = Parent.MainCamera();
    if (!hand || !camera)
        return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // The depth of the projected point is dropped; the hand lies flat on the screen.
    hand->SetPosition(Engine::Vector3(screen.x, screen.y, 0.0f));
}

bool ADetailingTutorialSubController::IsInView(const Engine::Camera& camera, const Engine::Vector3& position)
{
    return Engine::Frustum::TestPlanesAABB(camera.CalculateFrustumPlanes(), Engine::Bounds(position, Engine::Vector3(0.1f, 0.1f, 0.1f)));
}

} // namespace Tutorial
