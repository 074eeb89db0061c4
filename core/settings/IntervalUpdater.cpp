/*
 * Counts a timer down and raises the event at zero.
 */
#include "core/settings/IntervalUpdater.h"

#include "engine/core/Time.h"

namespace Core {

void IntervalUpdater::Tick()
{
    if (Paused)
        return;
    _timer -= UseUnscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    if (_timer <= 0.0f) {
        _onUpdate.Invoke();
        // Rate 4 waits 0.25 s; zero or less fires every unpaused Tick.
        _timer = Rate > 0.0f ? 1.0f / Rate : 0.0f;
    }
}

} // namespace Core
