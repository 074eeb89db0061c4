#pragma once
// Keeps its object's world rotation equal to a target's, after everything else moved this frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Ravkit::Modules::Misc {

class CopyRotationFromTransform : public Engine::Component {
public:
    void SetTarget(Engine::Transform* target) { _target = target; }

    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _target;
};

} // namespace Ravkit::Modules::Misc
