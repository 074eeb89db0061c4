#pragma once
// The game's one door to the analytics SDK: one method per event, called directly by screens,
// states and systems, plus a few signal handlers. First-time stage events and onboarding
// events remember what was sent in the saved AnalyticsManagerState.
#include "car/ERarity.h"
#include "career/analytics/ICareerAnalytics.h"
#include "detailing/tools/EToolsSet.h"
#include "engine/events/Event.h"
#include "services/platform/NativeNotificationsAuthorizationStatus.h"

#include <utility>
#include <string>
#include <vector>

namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine
namespace Persistent {
class IPersistentManager;
}
namespace Platform::Analytics {
class IAnalyticsSdk;
}
namespace Contracts::Signals {
class ContractCompletedSignal;
class ContractsPageCompleteSignal;
class ContractSpecialJobCompletedSignal;
class ContractChangedSignal;
} // namespace Contracts::Signals
namespace Core::Signals {
class PanelShowSignal;
class TuningPartPurchasedSignal;
} // namespace Core::Signals

namespace Career {
class Reward;
}

namespace Services {

struct AnalyticsManagerState;

class AnalyticsManager final : public Career::ICareerAnalytics {
public:
    AnalyticsManager() = default;
    // What the constructor does: log, start the SDK, subscribe to the signals.
    AnalyticsManager(Persistent::IPersistentManager& persistent, Engine::SignalBus& bus, Platform::Analytics::IAnalyticsSdk& sdk)
    {
        Construct(persistent, bus, sdk);
    }
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    void Inject(Engine::DiContainer& container);
    void Construct(Persistent::IPersistentManager& persistent, Engine::SignalBus& bus, Platform::Analytics::IAnalyticsSdk& sdk);

    // -- jobs
    void AcceptBasicJob() override;
    void AcceptPremiumVideoJob() override;
    void AcceptPremiumJob() override;
    void UnaffordablePremiumJobClicked();
    void JobCompleted(int jobsCompleted);
    void JobCompletedBasic();
    void JobCompletedPremiumVideo();
    void JobCompletedPremium();
    void PredefinedJobCompleted(int num);

    // -- detailing stages (first time per install, then plain)
    void StageStarted(const std::string& stageName);
    void StageCompleted(const std::string& stageName);

    // -- progression
    void StudioBought(const std::string& id) override;
    void StudioUpgraded(const std::string& id, int level) override;
    void ToolsUpgrade(Detailing::Tools::EToolsSet tools, int level);
    void LevelUp(int newLevel) override;

    // -- dealer, auctions, dailies, deliveries
    void CarPurchasedGold();
    void CarPurchasedPremium();
    void AuctionHouseCompleted(int index);
    void AuctionHouseCarSoldAd();
    void AuctionHouseCarSoldNormal();
    void DailyClaimed(int day) override;
    void DeliveryPushedFree() override;
    void DeliveryPushedRewardedVideo() override;
    void DeliveryPushedPremium() override;
    void DeliveryClaim() override;
    void DeliveryClaimAll() override;
    void DeliverySpeedUp() override;

    // -- purchases
    void PartsPackBought(Cars::ERarity rarity) override;
    void ToolSkinBought(const std::string& id);
    void PurchaseTuningPacksSet();
    void PurchaseTimberSkinSet();
    void PurchaseSpaceSkinSet();
    void PurchaseMechanicSkinSet();
    void PurchaseSmallCoinExchange();
    void PurchaseMediumCoinExchange();
    void PurchaseBigCoinExchange();
    void PurchaseLimitedTimeOffer();

    // -- photo mode, notifications
    void TakePhotoPressed();
    void UIRetakePhotoPressed();
    void PhotoSubmitted(bool rewardDoubled);
    void NotificationsAuthorizationStatus(NativeNotificationsAuthorizationStatus::EStatus status);

    // -- screens
    void MapPanelOpen();
    void ToolsPanelOpen();
    void StudioPanelOpen();
    void UIAchievementsPanelOpen();
    void UIContractsOpen();
    void UIParkingOpen();
    void UIDailyPanelOpen();
    void UICollectionsPanelOpen();
    void UIViewButtonPressed();
    void UIPremiumShopDisplayed();
    void UIPremiumShopButtonClicked();
    void UIPremiumPacksButtonClicked();
    void TopUiPremiumClicked();

    // -- onboarding: the plain name once per install, "New_" + name every time; step > 0 only
    void OnboardingStepCompleted(int step);
    void OnboardingDetailingStageStarted(int step, const std::string& stage);
    void OnboardingDetailingStageEnded(int step, const std::string& stage);

    // -- resource events
    void OpenChestGold(int amount);
    void OpenChestPremium(int amount);
    // Looks at the first payout only: its gold, then its premium, when it is a currency payout.
    void OpenChestReward(const Career::Reward& reward);
    void GoldSpendJob(int amount);
    void GoldSpendPremium(int amount);

    // One "{name}: {times}" line per onboarding event sent in this run.
    std::string GetReportedTutorialEvents() const;

private:
    void DesignEvent(const std::string& name);
    void OnboardingDesignEvent(const std::string& name);
    AnalyticsManagerState& State();

    void OnContractCompleted(const Contracts::Signals::ContractCompletedSignal& signal);
    void OnContractsPageComplete(const Contracts::Signals::ContractsPageCompleteSignal& signal);
    void OnContractSpecialJobCompleted(const Contracts::Signals::ContractSpecialJobCompletedSignal& signal);
    void OnContractChanged(const Contracts::Signals::ContractChangedSignal& signal);
    void OnTuningPartPurchased(const Core::Signals::TuningPartPurchasedSignal& signal);
    void OnAuctionPlayerSkippedAllOffers();
    void OnPanelShow(const Core::Signals::PanelShowSignal& signal);

    Persistent::IPersistentManager* _persistent = nullptr;
    Engine::SignalBus* _bus = nullptr;
    Platform::Analytics::IAnalyticsSdk* _sdk = nullptr;
    std::vector<Engine::ScopedSubscription> _subscriptions;
    std::vector<std::pair<std::string, int>> _reportedTutorialEvents; // this run only, first-sent order
};

} // namespace Services
