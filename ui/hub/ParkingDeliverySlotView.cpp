/*
 * Fills a delivery card from its parking slot and runs it through two states, waiting and ready.
 * Initialize sets the starting state, and while the car is on its way a one-second routine updates
 * the timer until the end time passes. Claim goes straight to the parking system, whereas ClaimNow
 * first starts a payment and forces the claim once that succeeds. Either way the card just stops
 * listening to its buttons after a successful claim; its removal is left to the delivered signal.
 */
#include "ui/hub/ParkingDeliverySlotView.h"

#include "car/CarInfo.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobRewardsResolver.h"
#include "career/parking/GameJobDeliverySettings.h"
#include "career/parking/ParkingState.h"
#include "career/parking/ParkingSystem.h"
#include "career/wallet/ITransactionManager.h"
#include "career/wallet/IWalletService.h"
#include "career/wallet/TransactionHandle.h"
#include "core/AppConstants.h"
#include "core/catalogues/CarsCollection.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/ui/LabelTextTarget.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/DiContainer.h"
#include "ui/gameplay/CarPreviewIcon.h"

namespace UI {

void ParkingDeliverySlotView::Inject(Engine::DiContainer& container)
{
    _carsCollection = container.Resolve<Core::Catalogues::CarsCollection>();
    _parkingSystem = container.Resolve<Career::ParkingSystem>();
    _deliverySettings = container.Resolve<Career::GameJobDeliverySettings>();
    _transactionManager = container.Resolve<Career::ITransactionManager>();
    _wallet = container.Resolve<Career::IWalletService>();
    _rewardsResolver = container.Resolve<Career::GameJobRewardsResolver>();
    _persistent = container.Resolve<Persistent::IPersistentManager>();
}

// Negative spans are raised to zero, so a delivery past its end never shows a minus sign. A span
// of 3725 seconds reads 01:02:05.
std::string ParkingDeliverySlotView::FormatRemaining(std::int64_t ticks)
{
    const Engine::TimeSpan left = Engine::TimeSpan::FromTicks(std::max<std::int64_t>(0, ticks));
    return Engine::Format("{0:02}:{1:02}:{2:02}", left.Hours(), left.Minutes(), left.Seconds());
}

// The end moment itself counts as ready. Both sides are ticks of the same local clock, so
// DeliveryEndTime must be stored in that form.
bool ParkingDeliverySlotView::IsReady() const { return _slot.DeliveryEndTime <= Engine::Clock::Now().Ticks(); }

// Needs a slot with a job, since the job is dereferenced at once. May be called again on the same
// card to show another delivery.
void ParkingDeliverySlotView::Initialize(const Career::ParkingSlot& slot)
{
    // Ends the countdown of an earlier delivery; without this, two timer routines could run on one
    // card.
    StopAllRoutines();
    _slot = slot;
    const Career::GameJob& job = *slot.Job;
    const Cars::CarInfo* car = _carsCollection->Get(job.Car.Id);
    // A localized name: shaped when the language is written right to left.
    if (_parts.CarName) {
        LabelTextTarget target(*_parts.CarName);
        // A car missing from the collection still gets a readable card: its id stands in for the
        // name, the preview is left alone and the tier falls back to 1.
        Localization::LabelLocalizationUtils::SetLocalizedText(target, car ? car->CarName() : job.Car.Id);
    }
    if (car && _parts.CarPreview) {
        _parts.CarPreview->Setup(car->CarPreviewIconSprites);
        _parts.CarPreview->SetColor(job.Car.PaintColor);
    }
    const int tier = car ? car->Tier : 1;
    // Tiers 1 to 3 map to sprite indexes 0 to 2. Any other tier, such as 4, keeps the background
    // as it was, while the label below still shows the number.
    if (_parts.TierBackground && tier >= 1 && tier <= 3) _parts.TierBackground->SetSprite(_parts.TierSprites[static_cast<size_t>(tier - 1)]);
    if (_parts.Tier) {
        LabelTextTarget target(*_parts.Tier);
        Localization::LabelLocalizationUtils::FormatLocalizedText(target, "tier", tier);
    }
    int gold = 0;
    // A job can yield several rewards; the card shows the sum of their gold, so 100 and 50 appear
    // as 150.
    for (const Career::GameJobReward& reward : _rewardsResolver->GetRewards(job, 1.0f)) gold += reward.Gold;
    if (_parts.RewardGold) _parts.RewardGold->SetText(std::to_string(gold));
    if (_parts.ClaimButton) {
        _parts.ClaimButton->SetInteractable(IsReady());
        // Subscribing here also makes a reused card clickable again after an earlier StopClaiming.
        _claimClick = _parts.ClaimButton->onClick().Add([this] { Claim(); });
    }
    if (_parts.ClaimNowButton) _claimNowClick = _parts.ClaimNowButton->onClick().Add([this] { ClaimNow(); });
    if (_parts.ClaimNowPrice) _parts.ClaimNowPrice->SetText(Engine::Format("{0} <sprite=1>", _deliverySettings->Premium.PriceInfo.Value));
    if (IsReady()) {
        if (_parts.Timer) _parts.Timer->SetText("00:00:00");
        SetCanClaimNow(true);
    } else {
        SetCanClaimNow(false);
        StartRoutine(Co_Timer());
    }
}

// Here ready means the waiting time is over. The two buttons are kept opposite: true enables the
// ordinary claim and disables the paid one, false does the reverse, and the speed-up background
// follows the paid button.
void ParkingDeliverySlotView::SetCanClaimNow(bool ready)
{
    if (_parts.HighlightedBackground) _parts.HighlightedBackground->SetActive(ready);
    if (_parts.ReadyIcon) _parts.ReadyIcon->SetActive(ready);
    auto style = [](Engine::Button* button, bool interactable, const ButtonSprites& sprites) {
        if (!button) return;
        button->SetInteractable(interactable);
        if (auto* image = button->GetComponent<Engine::UiImage>()) image->SetSprite(interactable ? sprites.Active : sprites.Inactive);
    };
    style(_parts.ClaimButton, ready, _parts.ClaimSprites);
    style(_parts.ClaimNowButton, !ready, _parts.ClaimNowSprites);
    if (_parts.SpeedUpBackground) _parts.SpeedUpBackground->SetSprite(!ready ? _parts.SpeedUpSprites.Active : _parts.SpeedUpSprites.Inactive);
}

// The remaining time is taken from the clock on each pass instead of counting down a number, so a
// late wake-up corrects itself on the next update. The routine ends by itself once the delivery is
// ready.
Engine::Routine ParkingDeliverySlotView::Co_Timer()
{
    while (true) {
        co_await Core::AppConstants::WAIT_ONE_SECOND();
        if (IsReady()) {
            if (_parts.Timer) _parts.Timer->SetText("00:00:00");
            SetCanClaimNow(true);
            co_return;
        }
        if (_parts.Timer) _parts.Timer->SetText(FormatRemaining(_slot.DeliveryEndTime - Engine::Clock::Now().Ticks()));
    }
}

void ParkingDeliverySlotView::StopClaiming()
{
    // The card goes when the delivered signal arrives; until then it cannot claim twice.
    _claimClick.Reset();
    _claimNowClick.Reset();
}

void ParkingDeliverySlotView::Claim()
{
    // When the claim is refused, the subscriptions stay, so the player can press the button again.
    if (_parkingSystem->TryClaimRewardDelivery(_slot.Job->Guid)) StopClaiming();
}

// Searches the saved state by job guid instead of trusting the card's own copy of the slot, which
// does not change when the delivery is removed. Missing state counts as not delivering.
bool ParkingDeliverySlotView::IsStillDelivering() const
{
    auto game = _persistent->GetInstance<Persistent::GameState>();
    if (!game || !game->Parking || !game->Parking->DeliverySlots) return false;
    for (const Career::ParkingSlot& slot : *game->Parking->DeliverySlots)
        if (slot.Job && slot.Job->Guid == _slot.Job->Guid) return true;
    return false;
}

void ParkingDeliverySlotView::ClaimNow()
{
    // Paid only for a delivery that is still there to claim; a claim refused after the payment
    // gives the price back.
    if (!IsStillDelivering()) {
        Engine::Log::Warning("Claim now: the delivery " + _slot.Job->Guid + " is no longer there; nothing charged");
        return;
    }
    // Copied, so a refund gives back exactly the amount charged even if the settings change in the
    // meantime.
    const Career::PriceInfo price = _deliverySettings->Premium.PriceInfo;
    std::shared_ptr<Career::TransactionHandle> handle = _transactionManager->MakeTransaction(price);
    if (!handle) return;
    // The payment may finish after the card is destroyed. The callback therefore tests this
    // reference before touching the card, and takes the services and the guid as separate
    // captures, so the claim or refund does not depend on the card. Both services must outlive the
    // transaction.
    Engine::Ref<ParkingDeliverySlotView> self(this);
    Career::IWalletService* wallet = _wallet;
    Career::ParkingSystem* parking = _parkingSystem;
    const std::string guid = _slot.Job->Guid;
    handle->OnCompleted = [self, wallet, parking, guid, price](Career::TransactionHandle& done) {
        // Any other outcome leaves the delivery and the buttons as they were, with nothing to
        // refund here.
        if (done.TransactionStatus != Career::ETransactionStatus::Succeed) return;
        if (parking->ForceClaimRewardDelivery(guid)) {
            if (self) self->StopClaiming();
            return;
        }
        Engine::Log::Warning("Claim now: the delivery " + guid + " could not be claimed; the price is given back");
        wallet->Give(price);
    };
}

} // namespace UI
