#include "core/installers/PlatformInstaller.h"

#include "core/input/InputManager.h"
#include "engine/di/DiContainer.h"
#include "platform/ads/IVendorAdsMetaData.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/attribution/RecordingAttributionSdk.h"
#include "platform/social/RecordingSocialSdk.h"
#include "services/ads/AdsManagerKestro.h"
#include "services/ads/IAdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"

#include <memory>

namespace Core::Installers {

void PlatformInstaller::InstallBindings(Engine::DiContainer& container)
{
    // Created when the container starts: its creation starts the service SDK.
    container.Bind<Services::IAdsManager>().To<Services::AdsManagerKestro>().FromNewObject().AsSingle().NonLazy();
    container.Bind<UserInput::InputManager>().FromNewObject().AsSingle();
    container.Bind<Platform::Analytics::IAnalyticsSdk>().To<Platform::Analytics::LocalAnalyticsSdk>().AsSingle();
    container.Bind<Services::AnalyticsManager>().AsSingle().NonLazy();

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
