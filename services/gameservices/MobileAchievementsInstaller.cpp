/*
 * Registers the achievements service and the achievement list with the container, then queues each
 * achievement in the list for injection.
 */
#include "services/gameservices/MobileAchievementsInstaller.h"

#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "services/gameservices/AScriptableNativeAchievement.h"
#include "services/gameservices/MobileAchievements.h"

namespace Services::GameServices {

MobileAchievementsInstaller::MobileAchievementsInstaller(NativeAchievementsCollection achievements)
    : _achievements(std::make_shared<NativeAchievementsCollection>(std::move(achievements)))
{
}

void MobileAchievementsInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.Bind<MobileAchievements>().FromNewObject("MobileAchievements").AsSingle();
    container.Bind<NativeAchievementsCollection>().FromInstance(_achievements);
    // The achievements can't be copied and belong to the collection, so it has to live until the
    // queue has been worked through.
    for (const auto& achievement : _achievements->achievements()) container.QueueForInject(*achievement);
}

} // namespace Services::GameServices
