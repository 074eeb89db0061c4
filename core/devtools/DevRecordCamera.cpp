/*
 * Moves the camera around the target each frame: Update advances the angle, OrbitPosition turns
 * angle, slope and distance into a point, and the camera then looks at the same focus.
 */
#include "core/devtools/DevRecordCamera.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Core::DevTools {

Engine::Vector3 DevRecordCamera::OrbitPosition() const
{
    const Engine::Vector3 focus = Target->position() + TargetOffset;
    const float radians = Angle * Engine::Mathf::Deg2Rad;
    const Engine::Vector3 around(std::sin(radians), 0.0f, std::cos(radians));
    // Tilted up by the slope about the horizontal axis at right angles to the orbit direction.
    const Engine::Vector3 axis = Engine::Vector3::Cross(Engine::Vector3::up(), around).normalized();
    // The minus sign lifts the camera: slope 20 at distance 6 stands about 2.05 above the focus
    // and 5.64 out from it.
    const Engine::Vector3 direction = Engine::Quaternion::AngleAxis(-SlopeAngle, axis) * around;
    return focus + direction * Distance;
}

void DevRecordCamera::Update()
{
    if (!Target) return;
    if (AutoRotate) {
        Angle += Speed * Engine::Time::deltaTime();
        // One correction is enough while a frame turns less than 360 degrees.
        if (Angle > 360.0f) Angle -= 360.0f;
        else if (Angle < 0.0f) Angle += 360.0f;
    }
    transform()->SetPosition(OrbitPosition());
    transform()->LookAt(Target->position() + TargetOffset, Engine::Vector3::up());
}

} // namespace Core::DevTools
