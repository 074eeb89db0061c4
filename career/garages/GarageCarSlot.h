#pragma once
// One car place of a garage: where a car stands, its fixed view and its finished-car show.
#include "career/garages/CompletedCameraAnimationController.h"
#include "core/cameras/VirtualCameraCarViewStatic.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Career {

class GarageCarSlot : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> CarPosition;
    Engine::Ref<Cameras::VirtualCameraCarViewStatic> StaticCarViewCamera;
    Engine::Ref<Career::CompletedCameraAnimationController> CompletedCameraAnimationController;
};

} // namespace Career
