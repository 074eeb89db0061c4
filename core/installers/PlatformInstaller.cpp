/*
 * Binds the outside services behind interfaces, with local or recording implementations for
 * analytics, notifications, review, sharing, consent, social, attribution and vendor ads metadata.
 * One input gate is shared by the keyboard binding and the input manager, so touches and keys pass
 * through the same object. The ads and analytics managers are created at container start; the
 * consent platform is built during install from the consent wrapper's default list and the script
 * given to the installer.
 */
#include "core/installers/PlatformInstaller.h"

#include "career/analytics/ICareerAnalytics.h"
#include "core/input/IKeyboard.h"
#include "core/input/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/Template.h"
#include "engine/di/DiContainer.h"
#include "platform/ads/IVendorAdsMetaData.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/attribution/RecordingAttributionSdk.h"
#include "platform/notifications/LocalGameNotificationsManager.h"
#include "platform/review/LocalReviewService.h"
#include "platform/share/OutboxShareSheet.h"
#include "platform/social/RecordingSocialSdk.h"
#include "services/ads/AdsManagerKestro.h"
#include "services/ads/IAdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "services/platform/SdkWindowsInputGate.h"

#include <memory>

namespace Core::Installers {

void PlatformInstaller::InstallBindings(Engine::DiContainer& container)
{
    // Created when the container starts: its creation starts the service SDK.
    container.Bind<Services::IAdsManager>().To<Services::AdsManagerKestro>().FromNewObject().AsSingle().NonLazy();
    // The game reads the device's touches and keys through the gate, so an SDK's own window
    // (an ad, the consent dialog) takes them while it is up.
    auto gate = std::make_shared<Services::SdkWindowsInputGate>();
    // Both contracts lead to this one instance. Code that registers windows resolves the gate by
    // its own type, and code that reads keys resolves IKeyboard, so a registered window affects
    // the same object the keys are read from.
    container.Bind<Services::SdkWindowsInputGate, UserInput::IKeyboard>().To<Services::SdkWindowsInputGate>().FromInstance(gate);
    // The lambda captures the shared pointer by value, which keeps the gate alive as long as the
    // template does. The input manager itself receives only the raw pointer, set before the object
    // is returned, so it has its touch source from the start.
    const Engine::Template inputManager(
        [gate](Engine::Transform* parent) {
            Engine::GameObject* go = Engine::GameObject::Create("InputManager", parent, false);
            go->AddComponent<UserInput::InputManager>()->SetTouchSource(gate.get());
            return go;
        },
        true, "InputManager");
    container.Bind<UserInput::InputManager>().FromTemplate(inputManager).AsSingle();
    container.Bind<Platform::Analytics::IAnalyticsSdk>().To<Platform::Analytics::LocalAnalyticsSdk>().AsSingle();
    // Career code resolves the narrow ICareerAnalytics while services resolve the manager; both
    // names share one binding and so one object.
    container.Bind<Services::AnalyticsManager, Career::ICareerAnalytics>().To<Services::AnalyticsManager>().AsSingle().NonLazy();
    container.Bind<Platform::Notifications::IGameNotificationsManager>().To<Platform::Notifications::LocalGameNotificationsManager>().AsSingle();
    container.Bind<Platform::Review::IReviewService>().To<Platform::Review::LocalReviewService>().AsSingle();
    container.Bind<Platform::Share::IShareSheet>().To<Platform::Share::OutboxShareSheet>().AsSingle();

    // The ids are taken from the wrapper's own default list, in its order, so the local platform
    // and the wrapper start from the same set of templates. An API added to that list reaches the
    // platform without a change here.
    std::vector<std::string> templateIds;
    for (const auto& api : Services::Consent::VQJ_Usercentrics_Manager::DefaultConsentApis())
        templateIds.push_back(api.TemplateId);
    container.Bind<Platform::Consent::IConsentPlatform, Platform::Consent::LocalConsentPlatform>()
        .To<Platform::Consent::LocalConsentPlatform>()
        .FromInstance(std::make_shared<Platform::Consent::LocalConsentPlatform>(std::move(templateIds), _consentScript));
    container.Bind<Platform::Social::ISocialSdk>().To<Platform::Social::RecordingSocialSdk>().AsSingle();
    container.Bind<Platform::Attribution::IAttributionSdk>().To<Platform::Attribution::RecordingAttributionSdk>().AsSingle();
    container.Bind<Platform::Ads::IVendorAdsMetaData>().To<Platform::Ads::RecordingVendorAdsMetaData>().AsSingle();
}

} // namespace Core::Installers
