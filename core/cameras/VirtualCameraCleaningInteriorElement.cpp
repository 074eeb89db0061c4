/*
 * Flies the controller's own transform to a view of an element, moving and turning it over the
 * same 0.3 seconds.
 */
#include "core/cameras/VirtualCameraCleaningInteriorElement.h"

#include "engine/tween/Tweens.h"

namespace Cameras {

void VirtualCameraCleaningInteriorElement::Apply(const Engine::Transform& target,
                                                 const InteriorElementCameraSettings& settings)
{
    Engine::Transform* own = transform();
    // Tweens left from an earlier call would keep pulling the same transform toward the old
    // target.
    Engine::Tweens::Kill(own);
    // Both offsets are added as they are, so the target's rotation does not turn them.
    const Engine::Vector3 position = target.position() + settings.CameraOffset;
    const Engine::Vector3 lookAt = target.position() + settings.LookAtTargetOffset;
    Engine::Vector3 direction = lookAt - position;
    // Points 1e-5 or less apart have no usable direction and give zero.
    direction = direction.magnitude() <= 1e-5f ? Engine::Vector3::zero() : direction.normalized();
    Engine::Tweens::Move(own, position, FlyDuration);
    Engine::Tweens::Rotate(own, Engine::Quaternion::LookRotation(direction), FlyDuration);
}

} // namespace Cameras
