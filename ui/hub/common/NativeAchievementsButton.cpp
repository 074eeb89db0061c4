/*
 * Forwards the click to the achievements service, which is optional: where it is not registered,
 * the button does nothing.
 */
#include "ui/hub/common/NativeAchievementsButton.h"

#include "engine/di/DiContainer.h"
#include "services/gameservices/MobileAchievements.h"

namespace UI {

void NativeAchievementsButton::Inject(Engine::DiContainer& container)
{
    _achievements = container.TryResolve<Services::GameServices::MobileAchievements>();
}

void NativeAchievementsButton::Click()
{
    if (_achievements) _achievements->ShowNativeUI();
}

} // namespace UI
