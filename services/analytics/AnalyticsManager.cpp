/*
 * Turns things that happen in the game into named design events and currency flows for the
 * analytics SDK. Construct has to run first, directly or through Inject, because the pointers the
 * reporting methods use start out null; it also subscribes the handlers, so bus signals and direct
 * calls end in the same reporting code. Design events leave through DesignEvent, while currency
 * amounts go straight to NewResourceEvent. Stage, onboarding and achievements reporting also
 * consults the saved state through State(), so that first-time and milestone events are not
 * repeated in later runs.
 */
#include "services/analytics/AnalyticsManager.h"

#include "career/rewards/Reward.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/ContractsSignals.h"
#include "core/signals/GameSignals.h"
#include "core/ui/CollectionsPanel.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "services/analytics/AnalyticsManagerState.h"

#include <algorithm>
#include <array>

namespace Services {

using namespace Core::Signals;
using Platform::Analytics::EResourceFlowType;

namespace {

const char* StatusName(NativeNotificationsAuthorizationStatus::EStatus status)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new status. The return after the switch catches a value outside the enum.
    switch (status) {
    case NativeNotificationsAuthorizationStatus::EStatus::Authorized: return "Authorized";
    case NativeNotificationsAuthorizationStatus::EStatus::Denied: return "Denied";
    case NativeNotificationsAuthorizationStatus::EStatus::Unknown: return "Unknown";
    }
    return "Unknown";
}

} // namespace

void AnalyticsManager::Inject(Engine::DiContainer& container)
{
    // Each result is dereferenced at once, so all three services must be registered in the
    // container before this runs.
    Construct(*container.Resolve<Persistent::IPersistentManager>(), *container.Resolve<Engine::SignalBus>(),
              *container.Resolve<Platform::Analytics::IAnalyticsSdk>());
}

void AnalyticsManager::Construct(Persistent::IPersistentManager& persistent, Engine::SignalBus& bus,
                                 Platform::Analytics::IAnalyticsSdk& sdk)
{
    // The three services are borrowed, not owned, and have to outlive this object.
    _persistent = &persistent;
    _bus = &bus;
    _sdk = &sdk;
    Engine::Log::Info("Initializing AnalyicsManager...");
    _sdk->Initialize();

    // Old handles are dropped before new ones are added. Without this, a second Construct would
    // keep both sets and each signal could be reported twice. The handlers capture this, which
    // works because the class cannot be copied or moved.
    _subscriptions.clear();
    _subscriptions.emplace_back(bus.Subscribe<Contracts::Signals::ContractCompletedSignal>(
        [this](const Contracts::Signals::ContractCompletedSignal& s) { OnContractCompleted(s); }));
    _subscriptions.emplace_back(bus.Subscribe<Contracts::Signals::ContractsPageCompleteSignal>(
        [this](const Contracts::Signals::ContractsPageCompleteSignal& s) { OnContractsPageComplete(s); }));
    _subscriptions.emplace_back(bus.Subscribe<Contracts::Signals::ContractSpecialJobCompletedSignal>(
        [this](const Contracts::Signals::ContractSpecialJobCompletedSignal& s) { OnContractSpecialJobCompleted(s); }));
    _subscriptions.emplace_back(bus.Subscribe<Contracts::Signals::ContractChangedSignal>(
        [this](const Contracts::Signals::ContractChangedSignal& s) { OnContractChanged(s); }));
    _subscriptions.emplace_back(bus.Subscribe<TuningPartPurchasedSignal>(
        [this](const TuningPartPurchasedSignal& s) { OnTuningPartPurchased(s); }));
    _subscriptions.emplace_back(bus.Subscribe<AuctionPlayerSkippedAllOffers>([this] { OnAuctionPlayerSkippedAllOffers(); }));
    // Leads to the same public method that other code can call, so a caller that publishes this
    // signal should not call the method as well.
    _subscriptions.emplace_back(bus.Subscribe<LimitedOfferPurchasedSignal>([this] { PurchaseLimitedTimeOffer(); }));
    _subscriptions.emplace_back(bus.Subscribe<PanelShowSignal>([this](const PanelShowSignal& s) { OnPanelShow(s); }));
}

// -- jobs

void AnalyticsManager::AcceptBasicJob() { DesignEvent("Job_Accepted_Basic"); }
void AnalyticsManager::AcceptPremiumVideoJob() { DesignEvent("Job_Accepted_RW"); }
void AnalyticsManager::AcceptPremiumJob() { DesignEvent("Job_Accepted_Premium"); }
void AnalyticsManager::UnaffordablePremiumJobClicked() { DesignEvent("UnaffordablePremium_Clicked"); }
// The count becomes part of the name, so every total is an event of its own: 12 gives
// "Car_Completed_12".
void AnalyticsManager::JobCompleted(int jobsCompleted) { DesignEvent("Car_Completed_" + std::to_string(jobsCompleted)); }
void AnalyticsManager::JobCompletedBasic() { DesignEvent("Job_Completed_Basic"); }
void AnalyticsManager::JobCompletedPremiumVideo() { DesignEvent("Job_Completed_RW"); }
void AnalyticsManager::JobCompletedPremium() { DesignEvent("Job_Completed_Premium"); }
void AnalyticsManager::PredefinedJobCompleted(int num) { DesignEvent("BasicIntro_Car_Completed_" + std::to_string(num)); }

// -- detailing stages

void AnalyticsManager::StageStarted(const std::string& stageName)
{
    Engine::Log::Info("Stage Started: " + stageName);
    AnalyticsManagerState& state = State();
    // The first start of a stage sends two events, later ones send one. For "Wash" that is
    // "First_Stage_Started_Wash" and then "Stage_Started_Wash"; the next start sends only the
    // second.
    if (!state.ContainsStageStarted(stageName)) {
        DesignEvent("First_Stage_Started_" + stageName);
        state.AddStageStarted(stageName);
        // Saved at once instead of being marked dirty, so that a run ending abruptly does not send
        // the first-time event again.
        _persistent->ForceSave<AnalyticsManagerState>();
    }
    DesignEvent("Stage_Started_" + stageName);
}

void AnalyticsManager::StageCompleted(const std::string& stageName)
{
    AnalyticsManagerState& state = State();
    // Completion is reported once per stage name; a repeat sends nothing and leaves the saved list
    // as it is.
    if (!state.ContainsStageCompleted(stageName)) {
        DesignEvent("First_Stage_Completed_" + stageName);
        state.AddStageCompleted(stageName);
        _persistent->ForceSave<AnalyticsManagerState>();
    }
}

// -- progression

void AnalyticsManager::StudioBought(const std::string& id) { DesignEvent("Studio_" + id + "_Bought"); }
// Id "Garage" and level 3 give "Studio_Garage_Upgrade_3". The level is used as passed, with no
// shift.
void AnalyticsManager::StudioUpgraded(const std::string& id, int level) { DesignEvent(Engine::Format("Studio_{0}_Upgrade_{1}", id, level)); }
void AnalyticsManager::ToolsUpgrade(Detailing::Tools::EToolsSet tools, int level)
{
    // The middle part comes from ToString, so changing the text it returns also renames the event
    // and splits its statistics.
    DesignEvent(Engine::Format("Tools_{0}_Upgrade_{1}", Detailing::Tools::ToString(tools), level));
}
void AnalyticsManager::LevelUp(int newLevel) { DesignEvent("LevelUp_" + std::to_string(newLevel)); }

// -- dealer, auctions, dailies, deliveries

void AnalyticsManager::CarPurchasedGold() { DesignEvent("Car_Purchase_Gold"); }
void AnalyticsManager::CarPurchasedPremium() { DesignEvent("Car_Purchase_Premium"); }
void AnalyticsManager::AuctionHouseCompleted(int index) { DesignEvent("AuctionHouse_Completed_" + std::to_string(index)); }
void AnalyticsManager::AuctionHouseCarSoldAd() { DesignEvent("Car_Sold_Ad"); }
void AnalyticsManager::AuctionHouseCarSoldNormal() { DesignEvent("Car_Sold_Normal"); }
void AnalyticsManager::DailyClaimed(int day) { DesignEvent("DailyRewards_Claim_" + std::to_string(day)); }
void AnalyticsManager::DeliveryPushedFree() { DesignEvent("Delivery_Pushed_Free"); }
void AnalyticsManager::DeliveryPushedRewardedVideo() { DesignEvent("Delivery_Pushed_RewardedVideo"); }
void AnalyticsManager::DeliveryPushedPremium() { DesignEvent("Delivery_Pushed_Premium"); }
void AnalyticsManager::DeliveryClaim() { DesignEvent("Delivery_Claim"); }
void AnalyticsManager::DeliveryClaimAll() { DesignEvent("Delivery_ClaimAll"); }
void AnalyticsManager::DeliverySpeedUp() { DesignEvent("Delivery_SpeedUp"); }

// -- purchases

void AnalyticsManager::PartsPackBought(Cars::ERarity rarity)
{
    // Legendary is reported under the suffix "VIP", so the event name does not follow the enum
    // there. A value outside the three cases sends nothing.
    switch (rarity) {
    case Cars::ERarity::Common: DesignEvent("PartsPackBought_Common"); break;
    case Cars::ERarity::Rare: DesignEvent("PartsPackBought_Rare"); break;
    case Cars::ERarity::Legendary: DesignEvent("PartsPackBought_VIP"); break;
    }
}

void AnalyticsManager::ToolSkinBought(const std::string& id)
{
    // Two events for one purchase: the first counts all skins together, the second counts this
    // skin alone.
    DesignEvent("ToolSkin_Bought");
    DesignEvent("ToolSkin_Bought_" + id);
}

void AnalyticsManager::PurchaseTuningPacksSet() { DesignEvent("Purchase_TuningPacksSet"); }
void AnalyticsManager::PurchaseTimberSkinSet() { DesignEvent("Purchase_TimberSkinSet"); }
void AnalyticsManager::PurchaseSpaceSkinSet() { DesignEvent("Purchase_SpaceSkinSet"); }
void AnalyticsManager::PurchaseMechanicSkinSet() { DesignEvent("Purchase_MechanicSkinSet"); }
void AnalyticsManager::PurchaseSmallCoinExchange() { DesignEvent("Purchase_SmallCoinExchange"); }
void AnalyticsManager::PurchaseMediumCoinExchange() { DesignEvent("Purchase_MediumCoinExchange"); }
void AnalyticsManager::PurchaseBigCoinExchange() { DesignEvent("Purchase_BigCoinExchange"); }
void AnalyticsManager::PurchaseLimitedTimeOffer() { DesignEvent("Purchase_LimitedTimeOffer"); }

// -- photo mode, notifications

void AnalyticsManager::TakePhotoPressed() { DesignEvent("Photo_TakePhoto_Pressed"); }
void AnalyticsManager::UIRetakePhotoPressed() { DesignEvent("UI_PhotoAccept_RetakePhoto_Pressed"); }
void AnalyticsManager::PhotoSubmitted(bool rewardDoubled)
{
    // The two names exclude each other, so the number of submitted photos is the sum of both
    // events.
    DesignEvent(rewardDoubled ? "Photo_Submitted_Double_Reward" : "Photo_Submitted");
}
void AnalyticsManager::NotificationsAuthorizationStatus(NativeNotificationsAuthorizationStatus::EStatus status)
{
    // The prefix is made a std::string because two C strings cannot be joined with +.
    DesignEvent(std::string("Notifications_Permission_Status_") + StatusName(status));
}

// -- screens

void AnalyticsManager::MapPanelOpen() { DesignEvent("Map_Screen_Opened"); }
void AnalyticsManager::ToolsPanelOpen() { DesignEvent("Tools_Screen_Opened"); }
void AnalyticsManager::StudioPanelOpen() { DesignEvent("Studio_Screen_Opened"); }

void AnalyticsManager::UIAchievementsPanelOpen()
{
    DesignEvent("Achievements_Opened");
    AnalyticsManagerState& state = State();
    // Counted before the comparison below, so the fifth opening sees 5 and not 4. The counter is
    // part of the saved state and goes on across runs.
    ++state.OpenAchievementsPanelCount;
    // Only marked dirty, unlike the first-time lists, which are force-saved as soon as they
    // change.
    _persistent->SetDirty<AnalyticsManagerState>();
    const int count = state.OpenAchievementsPanelCount;
    // Since the counter rises by one per opening, each equality holds once. The fifth opening
    // sends "Achievements_Opened" and then "Achievements_Opened_5times"; the sixth sends only the
    // former.
    if (count == 5 || count == 10) {
        const std::string name = Engine::Format("Achievements_Opened_{0}times", count);
        Engine::Log::Info("<color=yellow>Reporting: " + name + "</color>");
        DesignEvent(name);
    }
}

void AnalyticsManager::UIContractsOpen() { DesignEvent("UI_Contract_Open"); }
void AnalyticsManager::UIParkingOpen() { DesignEvent("UI_Parking_Open"); }
void AnalyticsManager::UIDailyPanelOpen() { DesignEvent("DailyRewards_Screen_Opened"); }
void AnalyticsManager::UICollectionsPanelOpen() { DesignEvent("UI_Collections_Panel_Open"); }
void AnalyticsManager::UIViewButtonPressed() { DesignEvent("UI_Collections_View_Button_Pressed"); }
void AnalyticsManager::UIPremiumShopDisplayed() { DesignEvent("UI_PremiumShop_Displayed"); }
void AnalyticsManager::UIPremiumShopButtonClicked() { DesignEvent("UI_PremiumShop_Button_Clicked"); }
// The packs button reports nothing of its own; the shop it opens reports its display.
void AnalyticsManager::UIPremiumPacksButtonClicked() {}
void AnalyticsManager::TopUiPremiumClicked() { DesignEvent("TopUI_Premium_Clicked"); }

// -- onboarding

void AnalyticsManager::OnboardingStepCompleted(int step)
{
    // Zero and negative steps are dropped before they reach the saved list or the run's counts.
    // Step 3 becomes "Tutorial_3".
    if (step > 0) OnboardingDesignEvent("Tutorial_" + std::to_string(step));
}

void AnalyticsManager::OnboardingDetailingStageStarted(int step, const std::string& stage)
{
    // Step 2 with stage "Foam" gives "Tutorial_2_Foam_Start". The stage is part of the remembered
    // name, so each stage within a step has its own first time.
    if (step > 0) OnboardingDesignEvent(Engine::Format("Tutorial_{0}_{1}_Start", step, stage));
}

void AnalyticsManager::OnboardingDetailingStageEnded(int step, const std::string& stage)
{
    if (step > 0) OnboardingDesignEvent(Engine::Format("Tutorial_{0}_{1}_End", step, stage));
}

void AnalyticsManager::OnboardingDesignEvent(const std::string& name)
{
    AnalyticsManagerState& state = State();
    // The optional can be dereferenced without a check because State() has just run Validate,
    // which fills in a missing list.
    auto& reported = *state.OnboardingEventsReported;
    // Two memories are at work: the saved list decides whether the plain name goes out, and
    // _reportedTutorialEvents counts calls in this run. If "Tutorial_1" is reported twice on a new
    // install, the SDK gets "Tutorial_1", "New_Tutorial_1" and "New_Tutorial_1", and the count is
    // 2.
    if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
        Engine::Log::Info("<color=yellow>" + name + "</color>");
        DesignEvent(name);
        reported.push_back(name);
        _persistent->ForceSave<AnalyticsManagerState>();
    }
    DesignEvent("New_" + name);
    // Keyed by the plain name, without the "New_" prefix. A linear search over a vector keeps the
    // order of first sending, which a map would lose.
    auto counted = std::find_if(_reportedTutorialEvents.begin(), _reportedTutorialEvents.end(),
                                [&](const auto& entry) { return entry.first == name; });
    if (counted == _reportedTutorialEvents.end())
        _reportedTutorialEvents.emplace_back(name, 1);
    else
        ++counted->second;
}

std::string AnalyticsManager::GetReportedTutorialEvents() const
{
    std::string text;
    // Two reports of "Tutorial_1" give the line "Tutorial_1: 2". Every line ends in a newline, the
    // last one too, and the text is empty when nothing was reported.
    for (const auto& [name, times] : _reportedTutorialEvents)
        text += Engine::Format("{0}: {1}", name, times) + "\n";
    return text;
}

// -- resource events

void AnalyticsManager::OpenChestGold(int amount)
{
    // Source marks currency coming in, Sink below marks currency being spent. The float holds
    // whole amounts exactly up to 16,777,216; larger ones may be rounded.
    _sdk->NewResourceEvent(EResourceFlowType::Source, "Coin", static_cast<float>(amount), "Chest", "Chest_Coins");
}
void AnalyticsManager::OpenChestPremium(int amount)
{
    _sdk->NewResourceEvent(EResourceFlowType::Source, "Premium", static_cast<float>(amount), "Chest", "Chest_Premium");
}
void AnalyticsManager::OpenChestReward(const Career::Reward& reward)
{
    // This check has to come first, since front() on an empty list is undefined.
    if (reward.Payouts.empty()) return;
    const Career::RewardPayout& first = reward.Payouts.front();
    if (first.PayoutType != Career::ERewardPayoutType::Currencies) return;
    // The two amounts are tested separately, so one payout can send two events, one or none. Gold
    // 200 with Premium 0 sends a single "Coin" event of 200.
    if (first.Gold > 0) OpenChestGold(first.Gold);
    if (first.Premium > 0) OpenChestPremium(first.Premium);
}
void AnalyticsManager::GoldSpendJob(int amount)
{
    // The direction lies in the flow type; the amount is passed on with the sign it came with.
    _sdk->NewResourceEvent(EResourceFlowType::Sink, "Coin", static_cast<float>(amount), "Jobs", "JobSpend_Coins");
}
void AnalyticsManager::GoldSpendPremium(int amount)
{
    _sdk->NewResourceEvent(EResourceFlowType::Sink, "Premium", static_cast<float>(amount), "Jobs", "JobSpend_Premium");
}

// -- signal handlers

void AnalyticsManager::OnContractCompleted(const Contracts::Signals::ContractCompletedSignal& signal)
{
    // Page "Starter" at iteration 2 gives "Contract_Completed_Starter_2".
    DesignEvent(Engine::Format("Contract_Completed_{0}_{1}", signal.ContractsPageId, signal.PageIteration));
}

void AnalyticsManager::OnContractsPageComplete(const Contracts::Signals::ContractsPageCompleteSignal& signal)
{
    // One is taken off the iteration here, unlike in the handlers for single contracts and special
    // jobs: a signal carrying 3 is reported with the suffix 2.
    DesignEvent(Engine::Format("Contracts_Page_Completed_{0}_{1}", signal.PageId, signal.PageIteration - 1));
}

void AnalyticsManager::OnContractSpecialJobCompleted(const Contracts::Signals::ContractSpecialJobCompletedSignal& signal)
{
    DesignEvent(Engine::Format("Contract_SpecialJob_Completed_{0}_{1}", signal.PageId, signal.PageIteration));
}

void AnalyticsManager::OnContractChanged(const Contracts::Signals::ContractChangedSignal& signal)
{
    // Automatic changes are left out, so this event counts only the changes not flagged as
    // automatic.
    if (!signal.AutoChanged) DesignEvent("User_Changed_Contract_" + signal.PageId);
}

void AnalyticsManager::OnPanelShow(const PanelShowSignal& signal)
{
    // The cast yields null for another kind of panel and also for a null pointer, so neither
    // reports anything. Classes derived from CollectionsPanel match too.
    if (dynamic_cast<const UI::CollectionsPanel*>(signal.Panel.get()))
        UICollectionsPanelOpen();
}

void AnalyticsManager::OnTuningPartPurchased(const TuningPartPurchasedSignal& signal)
{
    // Parts are grouped by star count alone, so different parts with equal stars share one event.
    DesignEvent("Part_Purchase_" + std::to_string(signal.Stars));
}

void AnalyticsManager::OnAuctionPlayerSkippedAllOffers() { DesignEvent("Auctions_PlayerSkippedAllOffers"); }

// -- helpers

void AnalyticsManager::DesignEvent(const std::string& name)
{
    // Every design event passes through here, so a change that should affect all of their names
    // belongs in this place.
    _sdk->NewDesignEvent(name);
}

AnalyticsManagerState& AnalyticsManager::State()
{
    auto state = _persistent->GetInstance<AnalyticsManagerState>();
    if (!state) {
        // The persistence installer always hands one in; a missing one would lose every memory.
        Engine::Log::Error("[AnalyticsManager] no AnalyticsManagerState registered; starting an empty one");
        // A fresh state begins with empty lists and a zero counter, so stages and onboarding steps
        // count as first-time again.
        auto fresh = std::make_shared<AnalyticsManagerState>();
        fresh->Validate();
        // Handed to the persistence manager so that the SetDirty and ForceSave calls made by the
        // callers concern this object and not one known only here.
        _persistent->UpdateInstance(fresh);
        state = fresh;
    }
    // Runs on every access, because a loaded state may lack a list; lists that exist are left
    // untouched.
    state->Validate();
    // The local shared pointer ends here, so the reference stays valid only while the persistence
    // manager holds the object. Callers use it briefly and do not store it.
    return *state;
}

} // namespace Services
