/*
 * Holds the hand on a target chosen from the context's objects. OnUpdate ticks the interval
 * updater, whose event runs PickTarget, before it places the hand, so a fresh pick is used in the
 * same update. Between picks the target is still tested on each update, and the hand and caption
 * are hidden together as soon as it fails.
 */
#include "tutorial/DetailingTutorialSubControllerTapAndHoldPointsOfInterest.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tutorial/DetailingTutorialController.h"

namespace Tutorial {

DetailingTutorialSubControllerTapAndHoldPointsOfInterest::DetailingTutorialSubControllerTapAndHoldPointsOfInterest(
    DetailingTutorialController& parent, std::shared_ptr<const TapAndHoldPointsOfInterestContext> context)
    : ADetailingTutorialSubControllerTapAndHold(parent), _context(std::move(context))
{
    _updaterSubscription = _updater.OnUpdate().Add([this] { PickTarget(); });
    // Picks at once, so that the hint need not wait for the first interval.
    PickTarget();
}

bool DetailingTutorialSubControllerTapAndHoldPointsOfInterest::TargetListed() const
{
    const Cars::CarCameraPointsOfInteresest* points = _context ? _context->CurrentCameraPointsOfInterest.get() : nullptr;
    return points && _target && _target->activeSelf() && points->IsObjectActive(_target->transform());
}

void DetailingTutorialSubControllerTapAndHoldPointsOfInterest::PickTarget()
{
    if (!_context || !_context->IsValid())
        return;
    Cars::CarCameraPointsOfInteresest* points = _context->CurrentCameraPointsOfInterest.get();
    // A target that still qualifies is kept, so the hand does not jump when an earlier object in
    // the list becomes active.
    if (_lastPointsOfInterest.get() == points && TargetListed())
        return;
    // When nothing matches, the old target stays stored; OnUpdate tests it through TargetListed
    // before using it.
    for (const auto& object : _context->SceneObjects)
        if (object && object->activeSelf() && points->IsObjectActive(object->transform())) {
            _target = object;
            _lastPointsOfInterest = points;
            return;
        }
}

void DetailingTutorialSubControllerTapAndHoldPointsOfInterest::SetHandActive(bool active)
{
    if (Engine::RectTransform* hand = Parent.Hand())
        hand->gameObject()->SetActive(active);
    if (Engine::Label* caption = Parent.TutorialText())
        caption->gameObject()->SetActive(active);
}

void DetailingTutorialSubControllerTapAndHoldPointsOfInterest::OnUpdate()
{
    const bool valid = _context && _context->IsValid();
    if (valid)
        _updater.Tick();
    Engine::Camera* camera = Parent.MainCamera();
    Engine::RectTransform* hand = Parent.Hand();
    if (!valid || !camera || !hand || !TargetListed()) {
        SetHandActive(false);
        return;
    }
    const Engine::Vector3 position = _target->transform()->position();
    const bool inView = IsInView(*camera, position);
    // The hand's own active state serves as the memory here, so objects are switched only when
    // visibility changes.
    if (inView != hand->gameObject()->activeSelf())
        SetHandActive(inView);
    if (inView)
        PlaceHandAt(position);
}

} // namespace Tutorial
