/*
 * Turns a door between two stored local rotations, by tween for Open and Close or at once through
 * the setters. Both rotations start as identity, so they must be set or captured before a swing
 * shows.
 */
#include "car/CarDoor.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Cars {

void CarDoor::SetRotations(const Engine::Quaternion& closed, const Engine::Quaternion& open)
{
    _closedRotation = closed;
    _openRotation = open;
}

void CarDoor::Open() { SwingTo(_openRotation); }

void CarDoor::Close() { SwingTo(_closedRotation); }

void CarDoor::SwingTo(const Engine::Quaternion& rotation)
{
    // Otherwise two tweens would drive one rotation when a door reverses mid-swing.
    Engine::Tweens::Kill(transform());
    Engine::Tweens::LocalRotate(transform(), Engine::Quaternion::Euler(rotation.eulerAngles()), SwingDuration);
}

void CarDoor::CaptureClosedRotation() { _closedRotation = transform()->localRotation(); }

void CarDoor::CaptureOpenRotation() { _openRotation = transform()->localRotation(); }

void CarDoor::SetClosedRotation() { transform()->SetLocalRotation(_closedRotation); }

void CarDoor::SetOpenRotation() { transform()->SetLocalRotation(_openRotation); }

// Stops a swing from outliving its transform.
void CarDoor::OnDestroy() { Engine::Tweens::Kill(transform()); }

} // namespace Cars
