/*
 * Turns the can's lid between two stored local rotations, by tween during play and at once when a
 * pose is set directly; without a lid transform the lid methods do nothing.
 */
#include "detailing/tools/TrashCanToolVisual.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Detailing::Tools {

void TrashCanToolVisual::Start() { SetClosedRotation(); }

void TrashCanToolVisual::OnDisable()
{
    // Stops a turn in progress, leaving the lid at the angle it has reached.
    if (_lidTransform) Engine::Tweens::Kill(_lidTransform);
}

void TrashCanToolVisual::TurnLid(Engine::Quaternion rotation)
{
    if (!_lidTransform) return;
    // Ending the running turn first keeps an opening and a closing tween from driving the lid at
    // the same time.
    Engine::Tweens::Kill(_lidTransform);
    Engine::Tweens::LocalRotate(_lidTransform, rotation, LidDuration);
}

void TrashCanToolVisual::OpenLid() { TurnLid(_openRotation); }

void TrashCanToolVisual::CloseLid() { TurnLid(_closedRotation); }

void TrashCanToolVisual::SetOpenRotation()
{
    if (_lidTransform) _lidTransform->SetLocalRotation(_openRotation);
}

void TrashCanToolVisual::SetClosedRotation()
{
    if (_lidTransform) _lidTransform->SetLocalRotation(_closedRotation);
}

void TrashCanToolVisual::CaptureOpenRotation()
{
    // The local rotation is stored, so the pose holds however the can itself is turned.
    if (_lidTransform) _openRotation = _lidTransform->localRotation();
}

void TrashCanToolVisual::CaptureClosedRotation()
{
    if (_lidTransform) _closedRotation = _lidTransform->localRotation();
}

} // namespace Detailing::Tools
