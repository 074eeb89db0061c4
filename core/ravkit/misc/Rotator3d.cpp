#include "core/ravkit/misc/Rotator3d.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Ravkit::Modules::Misc {

void Rotator3d::Update()
{
    auto* t = transform();
    // Multiplying the step on the right turns about the object's own axis; swapping the operands
    // would use the parent's axes.
    t->SetLocalRotation(t->localRotation() * Engine::Quaternion::AngleAxis(_speed * Engine::Time::deltaTime(), _axis));
}

} // namespace Ravkit::Modules::Misc
