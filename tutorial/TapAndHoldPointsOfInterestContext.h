#pragma once
// What the tap-and-hold hint of the trash and taking-out stages needs: the objects still to be
// taken and the points of interest of the camera point in use. The stage that makes it keeps
// the camera point current as the view changes.
#include "car/CarCameraPointsOfInteresest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tutorial {

struct TapAndHoldPointsOfInterestContext {
    std::vector<Engine::Ref<Engine::GameObject>> SceneObjects;
    Engine::Ref<Cars::CarCameraPointsOfInteresest> CurrentCameraPointsOfInterest;

    // A camera point is in use (the list always exists, possibly empty).
    bool IsValid() const { return static_cast<bool>(CurrentCameraPointsOfInterest); }
};

} // namespace Tutorial
