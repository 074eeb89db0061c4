#pragma once
// A garage's photo corner: where the photographed car stands and the orbit camera around it.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/gameplay/LookAtCamera.h"

namespace UI {

struct PhotoModeSceneComponents {
    Engine::Ref<Engine::Transform> CarPosition;
    Engine::Ref<LookAtCamera> Camera;
};

} // namespace UI
