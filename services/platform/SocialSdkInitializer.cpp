/*
 * Initializes the social SDK on Awake or, if it is already initialized, activates it; every return
 * from pause takes the same path, so an unfinished start is tried again. Without an SDK nothing
 * happens.
 */
#include "services/platform/SocialSdkInitializer.h"

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "platform/social/ISocialSdk.h"
#include "services/consent/SdkConsents.h"

namespace Services {

void SocialSdkInitializer::Inject(Engine::DiContainer& container)
{
    _sdk = container.TryResolve<Platform::Social::ISocialSdk>();
}

void SocialSdkInitializer::Awake()
{
    InitializeOrActivate();
}

void SocialSdkInitializer::OnApplicationPause(bool paused)
{
    if (!paused) InitializeOrActivate();
}

void SocialSdkInitializer::InitializeOrActivate()
{
    if (!_sdk) return;
    if (_sdk->IsInitialized()) {
        _sdk->ActivateApp();
        return;
    }
    Engine::Log::Info("[SocialSdkInitializer] initializing the social SDK");
    Engine::Ref<SocialSdkInitializer> self(this);
    // The callback tests the Ref first, so it does nothing once the component is gone.
    _sdk->Init([self] { if (self) self->InitCallback(); });
}

void SocialSdkInitializer::InitCallback()
{
    // Consent is updated before the first activation is reported.
    Consent::SocialConsent::OnInitializeUpdateConsent();
    _sdk->ActivateApp();
}

} // namespace Services
