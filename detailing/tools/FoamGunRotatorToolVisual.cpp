/*
 * Spins a part of the foam gun: SetShooting only picks a target speed, and Update eases the
 * current speed towards it before turning the part.
 */
#include "detailing/tools/FoamGunRotatorToolVisual.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Detailing::Tools {

void FoamGunRotatorToolVisual::Start()
{
    FoamGunToolVisual::Start();
    _currentSpeed = _noShootingSpeed;
    _targetSpeed = _noShootingSpeed;
}

void FoamGunRotatorToolVisual::SetShooting(bool shooting)
{
    GenericShootingTool::SetShooting(shooting);
    _targetSpeed = shooting ? _shootingSpeed : _noShootingSpeed;
}

void FoamGunRotatorToolVisual::Update()
{
    FoamGunToolVisual::Update();
    const float dt = Engine::Time::deltaTime();
    // A 0.02 s frame closes a tenth of the gap, so 10 becomes 45 on the way to 360; the clamp
    // stops frames over 0.2 s from overshooting.
    _currentSpeed += (_targetSpeed - _currentSpeed) * Engine::Mathf::Clamp01(dt * 5.0f);
    if (_rotatableTransform) _rotatableTransform->Rotate(_rotateAxis * (_currentSpeed * dt));
}

} // namespace Detailing::Tools
