/*
 * A click asks the ads manager for a rewarded video and, when the ad's context reports success,
 * pays the reward into the wallet. SetParts has to run before Awake, which writes the amount and
 * subscribes to the button it finds at that moment.
 */
#include "ui/hub/common/RewardedVideoGoldButton.h"

#include "career/wallet/IWalletService.h"
#include "engine/di/DiContainer.h"
#include "services/ads/IAdsManager.h"

#include <string>

namespace UI {

void RewardedVideoGoldButton::Inject(Engine::DiContainer& container)
{
    _adsManager = container.TryResolve<Services::IAdsManager>();
    _wallet = container.Resolve<Career::IWalletService>();
}

void RewardedVideoGoldButton::SetParts(Engine::Label* label, Engine::Button* button, int reward)
{
    _label = label;
    _button = button;
    _reward = reward;
}

void RewardedVideoGoldButton::Awake()
{
    if (_label) _label->SetText(std::to_string(_reward));
    if (_button) _click = _button->onClick().Add([this] { ShowVideo(); });
}

void RewardedVideoGoldButton::ShowVideo()
{
    if (!_adsManager) return;
    std::shared_ptr<Services::ShowAdContext> context = _adsManager->ShowRewarded();
    if (!context || context->Response() == Services::EShowAdResponse::FailedToShow) return;
    // The video may end after this button is gone, so the handler checks a Ref and then gives
    // nothing.
    Engine::Ref<RewardedVideoGoldButton> self(this);
    context->Completed += [self](bool success) {
        if (success && self && self->_wallet) self->_wallet->GiveGold(self->_reward);
    };
}

} // namespace UI
