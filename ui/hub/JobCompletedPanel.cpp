/*
 * Turns a finished job into the texts, car preview and card prices of the screen, and card presses
 * into one event. SetParts subscribes to each card and passes its delivery kind on through the
 * event, so a listener does not deal with the cards' own buttons. Initialize can run again for
 * another job: it writes the amounts afresh and makes the cards pressable. The experience flight
 * is a separate routine that the caller starts and awaits.
 */
#include "ui/hub/JobCompletedPanel.h"

#include "car/CarInfo.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobRewardsResolver.h"
#include "core/catalogues/CarsCollection.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/ui/LabelTextTarget.h"
#include "core/ui/rewards/RewardAnimationFlyingParticles.h"
#include "core/ui/rewards/RewardsAnimationsInstaller.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "ui/gameplay/CarPreviewIcon.h"

#include <string>

namespace UI {

void JobCompletedPanel::Inject(Engine::DiContainer& container)
{
    _carsCollection = container.Resolve<Core::Catalogues::CarsCollection>();
    _gameJobRewardsResolver = container.Resolve<Career::GameJobRewardsResolver>();
    // A scene without the reward effects (a test's) shows no flight.
    _expRewardAnimation = container.TryResolve<RewardAnimationFlyingParticles>(RewardsAnimationsInstaller::ExpId);
}

void JobCompletedPanel::SetParts(Parts parts)
{
    _parts = parts;
    // Lets go of the handlers from an earlier call, so that one press is not reported twice.
    _cardSubscriptions.clear();
    for (DeliveryCard* card : {_parts.FreeDeliveryCard, _parts.RewardedVideoDeliveryCard, _parts.PremiumDeliveryCard}) {
        if (!card || !card->Button()) continue;
        // The kind is read once, here, so a card must have its delivery type before it is passed
        // to SetParts.
        const Career::EJobPriceType type = card->DeliveryType();
        _cardSubscriptions.emplace_back(card->Button()->onClick().Add([this, type] { _onDeliveryRequested.Invoke(type); }));
    }
}

void JobCompletedPanel::Initialize(const Career::GameJob* job)
{
    if (!job || !job->IsActive) return;
    // A car the catalogue does not have gives null: the name then falls back to the car's id, and
    // the preview is left as it was.
    const Cars::CarInfo* car = _carsCollection ? _carsCollection->Get(job->Car.Id) : nullptr;
    if (_parts.CarNameText) {
        LabelTextTarget target(*_parts.CarNameText);
        Localization::LabelLocalizationUtils::SetLocalizedText(target, car ? car->CarName() : job->Car.Id);
    }
    // Adds up all the reward lines, whatever their source. Lines of 100 gold with 10 experience
    // and 20 gold with 5 experience give every card 120 and the label 15. Without a resolver both
    // stay 0.
    int gold = 0;
    int exp = 0;
    if (_gameJobRewardsResolver)
        for (const Career::GameJobReward& line : _gameJobRewardsResolver->GetRewards(*job, 1.0f)) {
            gold += line.Gold;
            exp += line.Exp;
        }
    for (DeliveryCard* card : {_parts.FreeDeliveryCard, _parts.RewardedVideoDeliveryCard, _parts.PremiumDeliveryCard})
        if (card) card->Initialize(gold);
    if (_parts.ExpRewardText) _parts.ExpRewardText->SetText(std::to_string(exp));
    if (car && _parts.CarPreview) {
        _parts.CarPreview->Setup(car->CarPreviewIconSprites);
        _parts.CarPreview->SetColor(job->Car.PaintColor);
    }
    // The cards may still be locked from the job before.
    SetDeliveryCardsInteractable(true);
}

void JobCompletedPanel::SetDeliveryCardsInteractable(bool interactable)
{
    for (DeliveryCard* card : {_parts.FreeDeliveryCard, _parts.PremiumDeliveryCard, _parts.RewardedVideoDeliveryCard})
        if (card && card->Button()) card->Button()->SetInteractable(interactable);
}

// The result is null when that card was not among the parts, so callers have to test it.
DeliveryCard* JobCompletedPanel::GetDeliveryCard(Career::EJobPriceType deliveryType) const
{
    switch (deliveryType) {
    case Career::EJobPriceType::Gold: return _parts.FreeDeliveryCard;
    case Career::EJobPriceType::Premium: return _parts.PremiumDeliveryCard;
    case Career::EJobPriceType::Video: return _parts.RewardedVideoDeliveryCard;
    }
    throw Engine::ArgumentOutOfRangeException("deliveryType");
}

Engine::Routine JobCompletedPanel::Co_AnimateExp(int count)
{
    // With no effect or no end point to fly between, the routine ends at once and its caller
    // simply goes on.
    if (!_expRewardAnimation || !_parts.ExpRewardAnimationStart || !_parts.ExpRewardAnimationEnd) co_return;
    _expRewardAnimation->Play(count, *_parts.ExpRewardAnimationStart, *_parts.ExpRewardAnimationEnd, 1);
    // The wait condition holds the animation's pointer and not the panel, so polling it does not
    // touch the panel's members.
    RewardAnimationFlyingParticles* flight = _expRewardAnimation;
    co_await Engine::WaitWhile([flight] { return flight->IsAnimating(); });
}

// A fixed pause of half a second that changes nothing on the screen.
Engine::Routine JobCompletedPanel::Co_ShowContinueButton() { co_await Engine::WaitForSeconds(0.5f); }

} // namespace UI
