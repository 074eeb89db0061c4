#include "core/installers/GameServicesInstaller.h"

#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "platform/gameservices/GameServicesWindow.h"
#include "services/gameservices/MobileAchievementsInstaller.h"
#include "services/gameservices/QZVLeaderboardsInstaller.h"
#include "services/gameservices/QZVNativePlatformInitializer.h"
#include "services/platform/SdkWindowsInputGate.h"

#include <memory>

namespace Core::Installers {

void GameServicesInstaller::InstallBindings(Engine::DiContainer& container)
{
    using namespace Platform::GameServices;
    auto platform = std::make_shared<LocalGameServices>(GameServicesAccount::Load(), _script);
    // The platform's own screens take every touch while they are up, as on a device.
    GameServicesWindow* window = GameServicesWindow::Build(nullptr);
    platform->SetView(window);
    if (auto* gate = container.TryResolve<Services::SdkWindowsInputGate>()) gate->AddWindow(window->gameObject());
    container.Bind<IGameServicesPlatform, LocalGameServices>().To<LocalGameServices>().FromInstance(platform);

    Services::GameServices::QZVLeaderboardsInstaller leaderboards(Services::GameServices::QZVLeaderboardsInstaller::Load());
    container.Install(leaderboards);
    Services::GameServices::MobileAchievementsInstaller achievements(
        Services::GameServices::NativeAchievementsCollection::Load());
    container.Install(achievements);
    container.Bind<Services::GameServices::QZVNativePlatformInitializer>()
        .FromNewObject("NativePlatformInitializer")
        .AsSingle()
        .NonLazy();
}

} // namespace Core::Installers
