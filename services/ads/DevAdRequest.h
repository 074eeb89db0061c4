#pragma once
// A developer's ad request (`--show-ad rewarded|interstitial`): once the boot has ended (the
// main scene is up and the loading overlay gone) it asks the game's ads adapter for one ad and
// logs how the request went, so the ads can be tried without a screen that offers them.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"
#include "services/ads/EAdType.h"

#include <optional>
#include <string>

namespace Engine {
class DiContainer;
}
namespace UI {
class LoadingScreen;
}

namespace Services {

class IAdsManager;

class DevAdRequest : public Engine::Component, public Engine::IInjectable {
public:
    // "rewarded" or "interstitial"; nothing otherwise.
    static std::optional<EAdType> ParseAdType(const std::string& text);
    // Made on a new object of the container, which injects it.
    static DevAdRequest* Create(Engine::DiContainer& container, EAdType type);

    void Inject(Engine::DiContainer& container) override;
    void Start() override;

    bool requested() const { return _requested; }

private:
    Engine::Routine Co_RequestAfterBoot();
    void Request();

    EAdType _type = EAdType::RewardedVideo;
    IAdsManager* _ads = nullptr;
    UI::LoadingScreen* _loadingScreen = nullptr;
    bool _requested = false;
};

} // namespace Services
