/*
 * Sets up game services for the main scene on top of a local platform object, then runs the
 * leaderboards and achievements installers against the same container. The platform gets its
 * window before it is bound, so whoever resolves it finds the view in place. A start-up component
 * is bound as NonLazy, and a developer window is added only when a screen was asked for.
 */
#include "core/installers/GameServicesInstaller.h"

#include "engine/core/GameObject.h"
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
    // The gate is looked up at install time, so PlatformInstaller's binding must already be there;
    // otherwise TryResolve gives null and this window is not registered with the gate.
    if (auto* gate = container.TryResolve<Services::SdkWindowsInputGate>()) gate->AddWindow(window->gameObject());
    container.Bind<IGameServicesPlatform, LocalGameServices>().To<LocalGameServices>().FromInstance(platform);

    using namespace Services::GameServices;
    QZVLeaderboardsInstaller leaderboards(QZVLeaderboardsInstaller::Load());
    container.Install(leaderboards);
    MobileAchievementsInstaller achievements(NativeAchievementsCollection::Load());
    container.Install(achievements);
    container.Bind<QZVNativePlatformInitializer>()
        .FromNewObject("NativePlatformInitializer")
        .AsSingle()
        .NonLazy();
    // This component is made by hand rather than by a binding, so it has to be queued for
    // injection itself; its screen is set first.
    if (_openScreen) {
        auto* request = Engine::GameObject::Create("DevGameServicesWindow")->AddComponent<DevGameServicesWindow>();
        request->SetScreen(*_openScreen);
        container.QueueForInject(*request);
    }
}

} // namespace Core::Installers
