/*
 * Counts down frame time while switched on and asks the vibrations manager for a light pulse each
 * time the countdown runs out.
 */
#include "detailing/tools/ToolConstVibration.h"

#include "core/haptics/VibrationsManager.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"

namespace Detailing::Tools {

void ToolConstVibration::Inject(Engine::DiContainer& container)
{
    _vibrationsManager = container.TryResolve<Core::VibrationsManager>();
}

void ToolConstVibration::Update()
{
    if (!_run) return;
    _vibrationTimer -= Engine::Time::deltaTime();
    if (_vibrationTimer > 0.0f) return;
    // At the default rate of 10 the next pulse is due in 0.1 s. The timer is set afresh, not added
    // to, so a 0.35 s frame gives one pulse and no burst to catch up.
    _vibrationTimer = 1.0f / m_Rate;
    if (_vibrationsManager) _vibrationsManager->Light();
}

} // namespace Detailing::Tools
