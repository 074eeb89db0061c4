/*
 * Gathers the signal types into one compile-time list, so work needed for each signal is written
 * once as a visitor. No signal objects are created while walking it. A new signal needs its header
 * included here, an entry in AllSignals and a new number in the assertion; one left off the list
 * is skipped by whatever walks it.
 */
#pragma once
// Every signal of the game, in declaration order. The installer declares them from this list;
// tests walk the same list.
#include "core/signals/AppStateSignals.h"
#include "core/signals/ContractsSignals.h"
#include "core/signals/DetailingSignals.h"
#include "core/signals/GameSignals.h"
#include "core/signals/GarageSignals.h"

namespace Core::Signals {

// Carries types only, with no data. The comma fold runs left to right: a list of LevelUpSignal and
// ExpAddedSignal calls the visitor for the first, then the second, and an empty list makes no
// call. The same visitor object serves the whole walk, so it can gather state between calls.
template <typename... T>
struct SignalList {
    // Counts entries, not distinct types: a signal listed twice adds two and is visited twice.
    static constexpr int Count = sizeof...(T);
    // Calls visit.template operator()<Signal>() once per signal, in order.
    template <typename Visitor>
    static void ForEach(Visitor&& visit)
    {
        (visit.template operator()<T>(), ...);
    }
};

using AllSignals = SignalList<
    InitializeSystemsSignal, AppStateChangedSignal, AppStateChangeStartedSignal, LimitedOfferPurchasedSignal,
    AppInitializedSignal, NotificationsPermissionRequestRespondedSignal, TuningPartPurchasedSignal,
    AuctionOfferSkippedSignal, AuctionPlayerSkippedAllOffers, Contracts::Signals::AchievementRewardClaimedSignal,
    Contracts::Signals::ContractCompletedSignal, Contracts::Signals::ContractChangedSignal,
    Contracts::Signals::ContractSpecialJobCompletedSignal, Contracts::Signals::ContractsPageCompleteSignal,
    Contracts::Signals::ContractSpecialJobAcceptedSignal, CurrencyChangedSignal, TransactionFailedSignal,
    CarLoadedSignal, CarUnloadedSignal, Garage::Signals::GarageUnlockedSignal, Garage::Signals::GarageUpgradedSignal,
    Garage::Signals::GarageUpgradeAnimationBeginSignal, Garage::Signals::GarageUpgradeAnimationEndSignal,
    Garage::Signals::GarageChangedSignal, Garage::Signals::GarageLoadedSignal,
    Detailing::Signals::DetailingTaskCompletedSignal, Detailing::Signals::CarLightCleanedSignal,
    Detailing::Signals::CarMirrorCleanedSignal, Detailing::Signals::InteriorElementCleanedSignal,
    Detailing::Signals::CarMatCleanedSignal, Detailing::Signals::CarSeatCleanedSignal,
    Detailing::Signals::WheelCleanedSignal, Detailing::Signals::WindowCleanedSignal,
    Detailing::Signals::TrashCollectedSignal, Detailing::Signals::FoamAppliedSignal,
    Detailing::Signals::InteriorElementAssembledSignal, Detailing::Signals::InteriorElementDisassembledSignal,
    Detailing::Signals::InteriorVacuumedSignal, Detailing::Signals::ExteriorWashedSignal,
    Detailing::Signals::ExteriorWipedSignal, Detailing::Signals::HardDirtRemovedSignal,
    Detailing::Signals::ScratchRemovedSignal, Detailing::Signals::WindowReplacedSignal, CarTunedSignal,
    BottomBarButtonPressedSignal, ChangeDetailingCameraViewSignal, SkipStageRequest, PanelShowSignal,
    PanelHideSignal, CrownButtonClickedSignal, GameJobCompletedSignal, GameJobSelectedSignal, GameJobDeliveredSignal,
    DeliveredAllGameJobsSignal, CarDealerRerolledSignal, StoryQuestStarted, StoryQuestCompleted, LevelUpSignal,
    ExpAddedSignal, PopularityPointsChanged, PopularitySystemUnlocked, ToolsSetUpgradedSignal, ToolsSetUnlockedSignal,
    ToolSkinSelected, ToolSkinUnlockedSignal, ToolSkinsBundleUnlockedSignal, TutorialCompletedSignal,
    TutorialStepCompletedSignal, PartsPackUpdateSignal, PartsPackOpenSignal, DailyRewardClaimedSignal>;

// Stops the build when the list grows or shrinks without this number: one more signal needs 72.
// Only the length is compared, so swapping one entry for another passes.
static_assert(AllSignals::Count == 71);

} // namespace Core::Signals
