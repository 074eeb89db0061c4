#pragma once
// Platform services: the ads manager (its creation starts the service SDK), the analytics
// manager over its SDK, and the outside SDKs the consent wrapper and the start-up components
// talk to (consent platform, social, attribution, the vendor ads SDK's metadata).
#include "engine/di/IInstaller.h"
#include "platform/consent/LocalConsentPlatform.h"

namespace Core::Installers {

class PlatformInstaller : public Engine::IInstaller {
public:
    explicit PlatformInstaller(Platform::Consent::LocalConsentScript consentScript = {}) : _consentScript(std::move(consentScript)) {}
    void InstallBindings(Engine::DiContainer& container) override;

private:
    Platform::Consent::LocalConsentScript _consentScript;
};

} // namespace Core::Installers
