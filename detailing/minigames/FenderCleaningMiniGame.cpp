/*
 * Turns a touch on the arc into brush movement, mud wiping, haptic pulses and progress. Each
 * update offers the touch to the arc, which takes at most one point and answers with its share t;
 * that single t then drives the brush, the mask and the hold indicator, so they stay in step. The
 * rim has to be set before the game starts, since the brush's up direction is measured from it.
 * The game completes when the arc has no points left, and stopping it hides what starting it
 * showed.
 */
#include "detailing/minigames/FenderCleaningMiniGame.h"

#include "car/elements/CarFenderMud.h"
#include "car/elements/ICarWheelRim.h"
#include "core/cameras/VirtualCameraCleaningCarElement.h"
#include "core/haptics/VibrationsManager.h"
#include "core/input/InputManager.h"
#include "detailing/minigames/APath.h"
#include "detailing/minigames/FollowArc.h"
#include "detailing/tools/WheelRimFenderBrush.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"

namespace Detailing::Tools {

using Engine::Vector3;

// Mud assigned in the editor wins; the container is asked only when none was.
void FenderCleaningMiniGame::Inject(Engine::DiContainer& container)
{
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
    _input = container.TryResolve<Core::UserInput::InputManager>();
    if (!_mud)
        _mud = container.TryResolve<Cars::CarElements::CarFenderMud>();
}

void FenderCleaningMiniGame::Start()
{
    if (_followArc)
        _followArc->SetVisibility(false);
    SetIndicatorVisible(false);
}

void FenderCleaningMiniGame::SetIndicatorVisible(bool visible)
{
    if (_holdIndicator)
        _holdIndicator->gameObject()->SetActive(visible);
}

// Without a rim it logs and returns before any state changes, so IsPlaying and the last result
// stay as they were.
void FenderCleaningMiniGame::StartGame()
{
    if (Rim == nullptr) {
        Engine::Log::Error("[FenderCleaningMiniGame] You need to set Rim property before starting mini game.", name());
        return;
    }
    IsPlaying = true;
    Progress = 0.0f;
    Completed = false;
    const bool rightToLeft = Engine::Random::Range(0, 100) > 50;
    if (_followArc) {
        _followArc->gameObject()->SetActive(true);
        // The direction decides which end NextIndex() takes points from, so it is set together
        // with the fresh set of points, before any touch is handled.
        _followArc->RightToLeft = rightToLeft;
        _followArc->SetVisibility(true);
        _followArc->GeneratePoints();
    }
    if (WheelRimFenderBrush && _brushCleaningPath) {
        WheelRimFenderBrush->gameObject()->SetActive(true);
        const float start = rightToLeft ? 1.0f : 0.0f;
        WheelRimFenderBrush->Move(_brushCleaningPath->GetWorldPosition(start), -_brushCleaningPath->transform()->forward(),
                                  GetBrushUp(0.0f));
    }
    // Due immediately, so the first point collected pulses without a wait.
    _nextVibrationTime = Engine::Time::time();
}

// Both points are flattened to z = 0 in this object's local space before subtracting, so depth
// between brush and rim cannot tilt the result. With an identity transform, a brush at (3, 4, 2)
// and a rim at (0, 0, -1) give (3, 4, 0), normalized to (0.6, 0.8, 0). Without a path or a rim the
// result is zero.
Vector3 FenderCleaningMiniGame::GetBrushUp(float t) const
{
    if (!_brushCleaningPath || Rim == nullptr || !Rim->Transform())
        return Vector3::zero();
    const Engine::Transform* own = transform();
    auto flatten = [own](const Vector3& world) {
        Vector3 local = own->InverseTransformPoint(world);
        local.z = 0.0f;
        return own->TransformPoint(local);
    };
    return (flatten(_brushCleaningPath->GetWorldPosition(t)) - flatten(Rim->Transform()->position())).normalized();
}

void FenderCleaningMiniGame::OnUpdate()
{
    if (VirtualCameraCleaningCarElement) {
        const Engine::Transform* rig = VirtualCameraCleaningCarElement->transform();
        VirtualCameraCleaningCarElement->CameraOffset = rig->up() * 0.25f - rig->forward() * 0.2f;
    }
    Engine::Camera* camera = MainCamera ? MainCamera : Engine::Camera::main();
    if (_input && _input->IsTouching() && camera && _followArc) {
        const Engine::Vector2 screen = _input->ScreenPosition();
        const Vector3 viewport = camera->ScreenToViewportPoint(Vector3(screen.x, screen.y, 0.0f));
        float t = 0.0f;
        if (_followArc->HandlePointHit(*camera, viewport, t)) {
            if (WheelRimFenderBrush && _brushCleaningPath)
                WheelRimFenderBrush->Move(_brushCleaningPath->GetWorldPosition(t), _brushCleaningPath->GetForwardVector(t),
                                          GetBrushUp(t));
            // Either way the wiped share is the share of points collected before this one.
            if (_mud) {
                // The arc mirrors t when running right to left, and 1 - t undoes that. For the
                // third of 13 points t is 2/13 = 0.154 or 0.846, and both masks receive 0.154.
                if (_followArc->RightToLeft)
                    _mud->SetRightToLeftMask(1.0f - t);
                else
                    _mud->SetLeftToRightMask(t);
            }
            const float now = Engine::Time::time();
            if (now >= _nextVibrationTime) {
                if (_vibrationsManager)
                    _vibrationsManager->Light();
                // The default rate of 4 spaces pulses at least 0.25 s apart, however quickly
                // points are collected.
                _nextVibrationTime = now + 1.0f / _vibrationsRate;
            }
            if (_holdIndicator) {
                _holdIndicator->SetPosition(_followArc->GetWorldPoint(t) + Vector3::up() * IndicatorLift);
                SetIndicatorVisible(true);
            }
        }
    } else {
        // Reached only when there is no usable touch; a finger that is down but misses the next
        // point leaves the indicator where it was.
        SetIndicatorVisible(false);
    }
    // The mask of the last point stops short of 1 (12/13 with 13 points), so the remaining mud
    // goes by switching its object off.
    if (_followArc && _followArc->PointsLeft() == 0) {
        Completed = true;
        RemoveFenderMud();
    }
    // Read after the hit, so a point collected in this update already counts.
    Progress = _followArc ? _followArc->Progress() : 0.0f;
}

// Progress and Completed are left alone and can still be read after the stop.
void FenderCleaningMiniGame::StopGame()
{
    IsPlaying = false;
    if (_followArc)
        _followArc->SetVisibility(false);
    SetIndicatorVisible(false);
    if (WheelRimFenderBrush)
        WheelRimFenderBrush->gameObject()->SetActive(false);
}

void FenderCleaningMiniGame::RemoveFenderMud()
{
    if (_mud)
        _mud->gameObject()->SetActive(false);
}

} // namespace Detailing::Tools
