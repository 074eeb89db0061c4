/*
 * Forwards the click to the leaderboards service, which is optional: where it is not registered,
 * the button does nothing.
 */
#include "ui/hub/common/NativeLeaderboardsButton.h"

#include "engine/di/DiContainer.h"
#include "services/gameservices/QZVLeaderboards.h"

namespace UI {

void NativeLeaderboardsButton::Inject(Engine::DiContainer& container)
{
    _leaderboards = container.TryResolve<Services::GameServices::QZVLeaderboards>();
}

void NativeLeaderboardsButton::Click()
{
    if (_leaderboards) _leaderboards->OpenLeaderboards();
}

} // namespace UI
