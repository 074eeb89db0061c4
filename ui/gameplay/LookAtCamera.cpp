/*
 * Keeps an orbit as yaw, pitch, distance and height, and places the virtual camera from them.
 * Input calls change only the numbers; LateUpdate then clamps them and moves the camera, so
 * several changes in a frame cost one placement. SetOrbit and Activate place it at once. Yaw has
 * no limits.
 */
#include "ui/gameplay/LookAtCamera.h"

#include "core/cameras/CamerasManager.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"

namespace UI {

void LookAtCamera::SetOrbit(float yaw, float pitch, float distance, float height)
{
    _yaw = yaw;
    _pitch = pitch;
    _distance = distance;
    _height = height;
    ApplyLimits();
    PlaceCamera();
}

void LookAtCamera::Activate()
{
    if (_virtualCamera) _virtualCamera->SetPriority(Cameras::CamerasManager::ActiveCameraPriority);
    PlaceCamera();
}

void LookAtCamera::DeActivate()
{
    if (_virtualCamera) _virtualCamera->SetPriority(Cameras::CamerasManager::InActiveCameraPriority);
}

void LookAtCamera::Rotate(float x, float y)
{
    // At the default sensitivity of 0.2, an x of 10 lowers yaw by 2 degrees.
    _yaw -= _sensitivity * x;
    _pitch += _sensitivity * y;
    ApplyLimits();
}

void LookAtCamera::Zoom(float delta) { _distance += delta; }

void LookAtCamera::MoveVertical(float delta) { _height = Engine::Mathf::Clamp(_height + delta, _limits.MinHeight, _limits.MaxHeight); }

void LookAtCamera::ApplyLimits()
{
    _pitch = Engine::Mathf::Clamp(_pitch, _limits.MinPitch, _limits.MaxPitch);
    _distance = Engine::Mathf::Clamp(_distance, _limits.MinDistance, _limits.MaxDistance);
    _height = Engine::Mathf::Clamp(_height, _limits.MinHeight, _limits.MaxHeight);
}

void LookAtCamera::LateUpdate()
{
    // The distance is clamped every frame, so a zoom can overshoot only until then.
    ApplyLimits();
    PlaceCamera();
}

void LookAtCamera::PlaceCamera()
{
    if (!_virtualCamera) return;
    const Engine::Vector3 centre = transform()->position() + Engine::Vector3(0.0f, _height, 0.0f);
    const Engine::Quaternion orbit = Engine::Quaternion::Euler(_pitch, _yaw, 0.0f);
    // With yaw and pitch at 0 the camera sits at the centre's height, moved by the distance along
    // negative z; the rotation swings that offset around the centre.
    const Engine::Vector3 position = centre + orbit * Engine::Vector3(0.0f, 0.0f, -_distance);
    _virtualCamera->transform()->SetPosition(position);
    _virtualCamera->transform()->LookAt(centre);
}

} // namespace UI
