/*
 * Scales the turn by frame time, so speed doesn't depend on frame rate: 50 over 0.02 s turns 1
 * degree.
 */
#include "core/ravkit/misc/Rotator2d.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Ravkit::Modules::Misc {

void Rotator2d::Update()
{
    transform()->Rotate({0.0f, 0.0f, AnglesPerSeconds() * Engine::Time::deltaTime()});
}

} // namespace Ravkit::Modules::Misc
