#pragma once
// Starts the social SDK when created and reports an app activation to it then and each time
// the app comes back from the background.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Platform::Social {
class ISocialSdk;
}

namespace Services {

class SocialSdkInitializer : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetSdk(Platform::Social::ISocialSdk* sdk) { _sdk = sdk; }

    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void InitializeOrActivate();
    void InitCallback();

    Platform::Social::ISocialSdk* _sdk = nullptr;
};

} // namespace Services
