#pragma once
// Shows what a delivery paid: the job's gold, the garage bonus and how the car went home, over a
// gold rain that lasts until the player claims. It pays nothing itself.
#include "career/jobs/EJobPriceType.h"
#include "career/jobs/GameJobReward.h"
#include "core/ui/CanvasGroupFadeInOutPanel.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

#include <functional>
#include <vector>

namespace UI {

class ParticlesUI2d;
class UIManager;

class JobCompletedDeliveryPopupPanel : public CanvasGroupFadeInOutPanel, public Engine::IInjectable {
public:
    static constexpr int DefaultParticlesSortingOrder = 6500;

    struct Parts {
        Engine::Label* GoldBaseText = nullptr;
        Engine::Label* GoldGarageBonusText = nullptr;
        Engine::UiImage* DeliveryMethodIconFree = nullptr;
        Engine::UiImage* DeliveryMethodIconRewardedVideo = nullptr;
        Engine::UiImage* DeliveryMethodIconPremium = nullptr;
        Engine::Label* DeliveryMethodText = nullptr;
        Engine::Button* ClaimButton = nullptr;
        int ParticlesSortingOrder = DefaultParticlesSortingOrder;
    };
    void SetParts(Parts parts);
    void Inject(Engine::DiContainer& container) override;

    // Call after showing the panel. A kind past the three throws
    // ArgumentOutOfRangeException("deliveryMethod") with the gold filled and no icon shown.
    void Initialize(const std::vector<Career::GameJobReward>& rewards, Career::EJobPriceType deliveryMethod);
    // The claim button: the rain stops and the popup goes.
    void Claim();
    Engine::Button* ClaimButton() const { return _parts.ClaimButton; }

    // Shows the popup through the UI manager and fills it (what the delivery claimer calls).
    static std::function<void(const std::vector<Career::GameJobReward>&, Career::EJobPriceType)> Opener(UIManager* uiManager);

private:
    Parts _parts;
    ParticlesUI2d* _particlesUi2d = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::ScopedSubscription _claimClick;
};

} // namespace UI
