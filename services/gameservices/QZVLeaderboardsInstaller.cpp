/*
 * Builds the leaderboard chain on top of the platform: the native wrapper, the registry of board
 * ids, then the reporter that feeds it. The game services must be bound before this installer
 * runs, since they are resolved on the spot.
 */
#include "services/gameservices/QZVLeaderboardsInstaller.h"

#include "engine/assets/JsonResource.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "platform/gameservices/IGameServicesPlatform.h"
#include "services/gameservices/LeaderboardsScoresReporter.h"
#include "services/gameservices/PlatformSocialLeaderboards.h"
#include "services/gameservices/QZVLeaderboards.h"

#include <memory>

namespace Services::GameServices {

LeaderboardsSettings QZVLeaderboardsInstaller::Load()
{
    return Engine::LoadJsonResource<LeaderboardsSettings>(LeaderboardsSettings::ResourceName);
}

void QZVLeaderboardsInstaller::InstallBindings(Engine::DiContainer& container)
{
    auto* platform = container.Resolve<Platform::GameServices::IGameServicesPlatform>();
    auto native = std::make_shared<PlatformSocialLeaderboards>(*platform);
    container.Bind<INativeLeaderboards>().FromInstance(std::static_pointer_cast<INativeLeaderboards>(native));
    // The registry keeps a plain reference to the wrapper, so the wrapper has to live at least as
    // long.
    auto leaderboards = std::make_shared<QZVLeaderboards>(*native);
    container.Bind<QZVLeaderboards>().FromInstance(leaderboards);
    leaderboards->RegisterLeaderboard(ELeaderboard::Popularity, _settings.PopularityAndroid);
    leaderboards->RegisterLeaderboard(ELeaderboard::HighestLevel, _settings.HighestLevelAndroid);
    // The reporter works by listening to signals, so it must be created without being asked for; a
    // lazy binding could leave it unmade and scores unsent.
    container.Bind<LeaderboardsScoresReporter>().AsSingle().NonLazy();
}

} // namespace Services::GameServices
