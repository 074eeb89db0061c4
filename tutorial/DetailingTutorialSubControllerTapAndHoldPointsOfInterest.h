#pragma once
// Trash and taking out: the hand holds on the first object still to take that the camera point
// in use shows, re-picked eight times a second, and hides while that object is out of view.
#include "car/CarCameraPointsOfInteresest.h"
#include "core/settings/IntervalUpdater.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "tutorial/ADetailingTutorialSubControllerTapAndHold.h"
#include "tutorial/TapAndHoldPointsOfInterestContext.h"

#include <memory>

namespace Tutorial {

class DetailingTutorialSubControllerTapAndHoldPointsOfInterest : public ADetailingTutorialSubControllerTapAndHold {
public:
    static constexpr float UPDATE_TARGET_RATE = 8.0f;

    DetailingTutorialSubControllerTapAndHoldPointsOfInterest(DetailingTutorialController& parent,
                                                             std::shared_ptr<const TapAndHoldPointsOfInterestContext> context);

    Engine::GameObject* Target() const { return _target.get(); }

protected:
    void OnUpdate() override;

private:
    void PickTarget();
    bool TargetListed() const;
    void SetHandActive(bool active);

    std::shared_ptr<const TapAndHoldPointsOfInterestContext> _context;
    Core::IntervalUpdater _updater{UPDATE_TARGET_RATE};
    Engine::Subscription _updaterSubscription;
    // The camera point the target was picked for.
    Engine::Ref<Cars::CarCameraPointsOfInteresest> _lastPointsOfInterest;
    Engine::Ref<Engine::GameObject> _target;
};

} // namespace Tutorial
