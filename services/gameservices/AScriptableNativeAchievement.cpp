/*
 * Carries an achievement's progress to the platform. The container supplies the achievements
 * service and the signal bus, a count is turned into a percentage, and that is sent under the
 * Google id with the outcome logged. Inject has to run before a report can go out.
 */
#include "services/gameservices/AScriptableNativeAchievement.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/gameservices/MobileAchievements.h"

#include <algorithm>

namespace Services::GameServices {

void AScriptableNativeAchievement::Inject(Engine::DiContainer& container)
{
    _mobileAchievements = container.Resolve<MobileAchievements>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

float AScriptableNativeAchievement::RatioProgress(float count, float target)
{
    // A count of 5 out of 10 gives 50; 12 out of 10 is clamped to 1 and gives 100.
    return std::clamp(count / target, 0.0f, 1.0f) * 100.0f;
}

void AScriptableNativeAchievement::ReportProgress(float progress)
{
    if (!_mobileAchievements) {
        Engine::Log::Error("[" + _name + "] achievement reported before it was injected");
        return;
    }
    // Name and id are captured by value, so the answer can be logged even after this achievement
    // is gone.
    _mobileAchievements->ReportProgress(_googleId, progress, [name = _name, id = _googleId, progress](bool success) {
        Engine::Log::Info(Engine::Format("[{0}] Reported scriptable achievement. Progress: {1}, Id: {2}, Success: {3}",
                                         name, progress, id, success ? "True" : "False"));
    });
}

} // namespace Services::GameServices
