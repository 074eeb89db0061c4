#pragma once
// The job-completed screen: the finished car, the experience the job pays (with a flight of
// icons to the level bar) and the three delivery cards (free, for a rewarded video, for premium
// currency). Pressing a card reports its kind; the application state decides what it costs.
#include "career/jobs/EJobPriceType.h"
#include "core/ui/APanel.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/hub/DeliveryCard.h"
#include "ui/hub/JobCompletedLevelWidget.h"

#include <vector>

namespace Career {
class GameJob;
class GameJobRewardsResolver;
} // namespace Career
namespace Core::Catalogues {
class CarsCollection;
} // namespace Core::Catalogues

namespace UI {

class CarPreviewIcon;
class RewardAnimationFlyingParticles;

class JobCompletedPanel : public APanel, public Engine::IInjectable {
public:
    struct Parts {
        Engine::Label* CarNameText = nullptr;
        Engine::Label* ExpRewardText = nullptr;
        CarPreviewIcon* CarPreview = nullptr;
        // The experience icons fly between these two.
        Engine::RectTransform* ExpRewardAnimationStart = nullptr;
        Engine::RectTransform* ExpRewardAnimationEnd = nullptr;
        JobCompletedLevelWidget* LevelWidget = nullptr;
        DeliveryCard* FreeDeliveryCard = nullptr;
        DeliveryCard* RewardedVideoDeliveryCard = nullptr;
        DeliveryCard* PremiumDeliveryCard = nullptr;
    };
    void SetParts(Parts parts);
    void Inject(Engine::DiContainer& container) override;

    // Fills the screen for the job; a null or inactive job leaves it as it is.
    void Initialize(const Career::GameJob* job);
    void SetDeliveryCardsInteractable(bool interactable);
    // Throws ArgumentOutOfRangeException("deliveryType") for a kind that is not one of the three.
    DeliveryCard* GetDeliveryCard(Career::EJobPriceType deliveryType) const;
    JobCompletedLevelWidget* LevelWidget() const { return _parts.LevelWidget; }
    Engine::EventSink<Career::EJobPriceType> OnDeliveryRequested() { return _onDeliveryRequested; }

    // Flies the experience icons to the level bar; ends when they have landed.
    Engine::Routine Co_AnimateExp(int count);
    // The cards are the way on: this only gives them a moment.
    Engine::Routine Co_ShowContinueButton();

private:
    Parts _parts;
    const Core::Catalogues::CarsCollection* _carsCollection = nullptr;
    const Career::GameJobRewardsResolver* _gameJobRewardsResolver = nullptr;
    RewardAnimationFlyingParticles* _expRewardAnimation = nullptr;
    Engine::Event<Career::EJobPriceType> _onDeliveryRequested;
    std::vector<Engine::ScopedSubscription> _cardSubscriptions;
};

} // namespace UI
