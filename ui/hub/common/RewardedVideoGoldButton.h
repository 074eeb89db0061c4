#pragma once
// A button that plays a rewarded video and gives its gold when the video ends completed.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Career {
class IWalletService;
} // namespace Career
namespace Services {
class IAdsManager;
} // namespace Services

namespace UI {

class RewardedVideoGoldButton : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetParts(Engine::Label* label, Engine::Button* button, int reward = 500);
    void Awake() override;

    void ShowVideo();
    int Reward() const { return _reward; }

private:
    Engine::Ref<Engine::Label> _label;
    Engine::Ref<Engine::Button> _button;
    int _reward = 500;
    Services::IAdsManager* _adsManager = nullptr;
    Career::IWalletService* _wallet = nullptr;
    Engine::ScopedSubscription _click;
};

} // namespace UI
