/*
 * Passes achievement requests on to the platform's game services, which Inject hands to Construct.
 * Until then the two requests differ: showing the screen does nothing, while a report logs an
 * error and answers false.
 */
#include "services/gameservices/MobileAchievements.h"

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "platform/gameservices/IGameServicesPlatform.h"

#include <utility>

namespace Services::GameServices {

void MobileAchievements::Inject(Engine::DiContainer& container)
{
    Construct(*container.Resolve<Platform::GameServices::IGameServicesPlatform>());
}

void MobileAchievements::ShowNativeUI()
{
    if (_platform) _platform->ShowAchievementsUI();
}

void MobileAchievements::ReportProgress(const std::string& id, float progress, std::function<void(bool)> callback)
{
    if (!_platform) {
        Engine::Log::Error("[MobileAchievements] no game services to report to");
        // The callback may be empty, and calling an empty std::function throws.
        if (callback) callback(false);
        return;
    }
    _platform->ReportProgress(id, progress, std::move(callback));
}

} // namespace Services::GameServices
