/*
 * Brings counts, levels, enum values and some lists of a save back into the range the game allows.
 * Validate repairs the record in place, area by area; upper bounds for tools, garages and parking
 * come from the limits given to the constructor, and the other areas use fixed bounds. Repairs go
 * through SaveFieldRepair together with the field's path as text. Null sub-states are skipped, so
 * this does not rely on missing ones having been created first. Jobs sit in several places of the
 * save and share ValidateJob.
 */
#include "core/save/SaveDataRangeValidator.h"

#include "core/save/GameState.h"
#include "core/save/SaveFieldRepair.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Persistent {

namespace {

constexpr int MaxInt = std::numeric_limits<int>::max();
// The three completed-job counters are added up (TotalJobsCompleted): each stays below a third.
constexpr int MaxJobCounter = MaxInt / 3;

// Builds the path of a list entry for the repair messages: "Parking.Slots" and 2 give
// "Parking.Slots[2]".
std::string At(const std::string& field, std::size_t index)
{
    return field + "[" + std::to_string(index) + "]";
}

} // namespace

SaveDataRangeValidator::SaveDataRangeValidator(SaveDataLimits limits) : _limits(std::move(limits)) {}

void SaveDataRangeValidator::Validate(GameState& gameState)
{
    // A floor without a ceiling: a large positive balance is left as it is.
    SaveFieldRepair::AtLeast(gameState.Wallet.Gold, 0, "Wallet.Gold");
    SaveFieldRepair::AtLeast(gameState.Wallet.Premium, 0, "Wallet.Premium");
    ValidateTools(gameState);
    ValidateGarages(gameState);
    ValidateParking(gameState);
    ValidateProgress(gameState);
    ValidateCollections(gameState);
    ValidateJobs(gameState);
    ValidateAuctions(gameState);
    SaveFieldRepair::AtLeast(gameState.JobsCompletedAfterTutorialCount, 0, "JobsCompletedAfterTutorialCount");
    SaveFieldRepair::AtLeast(gameState.CarsTunedCount, 0, "CarsTunedCount");
    // With a 32-bit int the cap is 2147483647 / 3 = 715827882, and three counters at the cap add
    // up to 2147483646, which still fits.
    SaveFieldRepair::Clamp(gameState.JobsFreeCompletedCount, 0, MaxJobCounter, "JobsFreeCompletedCount");
    SaveFieldRepair::Clamp(gameState.JobsVideoCompletedCount, 0, MaxJobCounter, "JobsVideoCompletedCount");
    SaveFieldRepair::Clamp(gameState.JobsPremiumCurrencyCompletedCount, 0, MaxJobCounter,
                           "JobsPremiumCurrencyCompletedCount");
}

// Works in two passes. Entries with an unknown or repeated set go first; the levels are clamped
// afterwards, because that pass uses the set number as an array index.
void SaveDataRangeValidator::ValidateTools(GameState& gameState) const
{
    using Detailing::Tools::EToolsSet;
    using Detailing::Tools::OwnedToolsSet;
    std::vector<EToolsSet> seen;
    // The predicate answers with the reason for removal, and an empty string keeps the entry.
    // Unknown sets are turned away before they reach the seen list.
    SaveFieldRepair::RemoveWhere(gameState.Tools.ToolsSets, "Tools.ToolsSets", [&](const OwnedToolsSet& owned) -> std::string {
        const int set = static_cast<int>(owned.ToolsSet);
        if (set < 0 || set >= Detailing::Tools::ToolsSetCount) return "tool set " + std::to_string(set) + " is not a known set";
        if (std::find(seen.begin(), seen.end(), owned.ToolsSet) != seen.end())
            return "tool set " + std::to_string(set) + " is owned twice";
        seen.push_back(owned.ToolsSet);
        return {};
    });
    for (std::size_t i = 0; i < gameState.Tools.ToolsSets.size(); ++i) {
        OwnedToolsSet& owned = gameState.Tools.ToolsSets[i];
        const int tiers = _limits.ToolsSetTiers[static_cast<std::size_t>(owned.ToolsSet)];
        // Levels count from 0, so a set with 4 tiers allows 0 to 3. A set with no authored tiers
        // has no upper bound, so missing content does not take levels away.
        SaveFieldRepair::Clamp(owned.Level, 0, tiers > 0 ? tiers - 1 : MaxInt, At("Tools.ToolsSets", i) + ".Level");
    }
}

void SaveDataRangeValidator::ValidateGarages(GameState& gameState) const
{
    if (!gameState.Garages || !gameState.Garages->OwnedGarages) return;
    auto& owned = *gameState.Garages->OwnedGarages;
    for (std::size_t i = 0; i < owned.size(); ++i) {
        // Unlike a tool level, the garage maximum is itself an allowed level: a maximum of 5
        // permits 0 to 5. Without any catalogue the level only has to be non-negative.
        const std::optional<int> max = _limits.MaxGarageLevel(owned[i].GarageId);
        SaveFieldRepair::Clamp(owned[i].Level, 0, max.value_or(MaxInt), At("Garages.OwnedGarages", i) + ".Level");
    }
}

void SaveDataRangeValidator::ValidateParking(GameState& gameState) const
{
    if (!gameState.Parking) return;
    // The upgrade count must be repaired before the slots are looked at, since the capacity below
    // is computed from it.
    Career::ParkingState& parking = *gameState.Parking;
    // Each upgrade adds a slot at start-up, so this count sizes the slot list.
    SaveFieldRepair::Clamp(parking.Upgrades, 0, _limits.ParkingUpgrades, "Parking.Upgrades");
    if (parking.Slots) {
        // Real slots past what the parking can hold are dropped while empty; a car is never lost.
        int capacity = _limits.ParkingStartingSlots + parking.Upgrades;
        // Counts real slots in list order; fake ones are kept and not counted. With 2 starting
        // slots and 1 upgrade the capacity is 3: of five real slots, an empty fourth is dropped,
        // while a fifth with an active job stays, so the list may remain longer than the capacity.
        int real = 0;
        SaveFieldRepair::RemoveWhere(*parking.Slots, "Parking.Slots", [&](const Career::ParkingSlot& slot) -> std::string {
            if (slot.FakeSlot) return {};
            if (++real <= capacity || (slot.Job && slot.Job->IsActive)) return {};
            return "an empty slot past the parking's " + std::to_string(capacity);
        });
    }
    // Runs after the removal above, so the indexes in its messages are positions in the shortened
    // list. Delivery slots get the same field repairs but no capacity check.
    auto slots = [](std::optional<std::vector<Career::ParkingSlot>>& list, const std::string& field) {
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            Career::ParkingSlot& slot = (*list)[i];
            SaveFieldRepair::EnumValue(slot.DeliveryType, 3, Career::EJobPriceType::Gold, At(field, i) + ".DeliveryType");
            if (slot.Job) ValidateJob(*slot.Job, At(field, i) + ".Job");
        }
    };
    slots(parking.Slots, "Parking.Slots");
    slots(parking.DeliverySlots, "Parking.DeliverySlots");
}

void SaveDataRangeValidator::ValidateProgress(GameState& gameState)
{
    // The player's level starts at 1, while the chest level below may be 0.
    SaveFieldRepair::AtLeast(gameState.LevelSaveData.Level, 1, "LevelSaveData.Level");
    SaveFieldRepair::AtLeast(gameState.LevelSaveData.Experience, 0, "LevelSaveData.Experience");
    Career::RewardsLevelingState& chests = gameState.RewardsLevelingState;
    SaveFieldRepair::AtLeast(chests.Level, 0, "RewardsLevelingState.Level");
    SaveFieldRepair::AtLeast(chests.Experience, 0, "RewardsLevelingState.Experience");
    SaveFieldRepair::AtLeast(chests.CurrentLevelSmallRewards, 0, "RewardsLevelingState.CurrentLevelSmallRewards");
    if (gameState.PopularityState)
        SaveFieldRepair::AtLeast(gameState.PopularityState->PopularityPoints, 0, "PopularityState.PopularityPoints");
    if (gameState.TutorialState) {
        Tutorial::TutorialState& tutorial = *gameState.TutorialState;
        SaveFieldRepair::AtLeast(tutorial.CurrentStep, 0, "TutorialState.CurrentStep");
        SaveFieldRepair::AtLeast(tutorial.AcceptFreeJobTutorialShowCounter, 0, "TutorialState.AcceptFreeJobTutorialShowCounter");
        SaveFieldRepair::AtLeast(tutorial.TutorialWorldJobsCompletedCounter, 0, "TutorialState.TutorialWorldJobsCompletedCounter");
    }
    // The bound is the last enumerator plus one. A tutorial added with a higher value needs this
    // line changed, or its entry falls outside the bound. The skin bundles below follow the same
    // rule.
    if (gameState.DetailingTutorialState && gameState.DetailingTutorialState->CompletedTutorials)
        SaveFieldRepair::KnownValuesOnce(*gameState.DetailingTutorialState->CompletedTutorials,
                                         static_cast<int>(Tutorial::ETutorial::PhotoModeRotateCamera) + 1,
                                         "DetailingTutorialState.CompletedTutorials");
    if (gameState.ToolsSkins)
        SaveFieldRepair::KnownValuesOnce(gameState.ToolsSkins->UnlockedBundles,
                                         static_cast<int>(Detailing::Tools::EToolSkinBundle::SpecialPack) + 1,
                                         "ToolsSkins.UnlockedBundles");
    if (gameState.PartsPacks) {
        SaveFieldRepair::AtLeast(gameState.PartsPacks->CommonPacksCount, 0, "PartsPacks.CommonPacksCount");
        SaveFieldRepair::AtLeast(gameState.PartsPacks->RarePacksCount, 0, "PartsPacks.RarePacksCount");
        SaveFieldRepair::AtLeast(gameState.PartsPacks->LegendaryPacksCount, 0, "PartsPacks.LegendaryPacksCount");
    }
    if (gameState.DailyState) SaveFieldRepair::AtLeast(gameState.DailyState->CurrentDayIndex, 0, "DailyState.CurrentDayIndex");
}

void SaveDataRangeValidator::ValidateCollections(GameState& gameState)
{
    if (!gameState.Collections) return;
    using Career::CollectionsCar;
    // An entry's kind follows the album it is kept in.
    auto album = [](std::optional<std::vector<CollectionsCar>>& list, CollectionsCar::CarType type, const std::string& field) {
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].Type != type) {
                // Reported before the assignment, so the message still shows the old kind.
                SaveFieldRepair::Report(At(field, i) + ".Type", std::to_string(static_cast<int>((*list)[i].Type)),
                                        std::to_string(static_cast<int>(type)) + " (the album it is in)");
                (*list)[i].Type = type;
            }
    };
    album(gameState.Collections->DetailedCars, CollectionsCar::CarType::Detailing, "Collections.DetailedCars");
    album(gameState.Collections->TunedCars, CollectionsCar::CarType::Tuning, "Collections.TunedCars");
}

void SaveDataRangeValidator::ValidateJobs(GameState& gameState)
{
    if (gameState.CurrentJob) ValidateJob(*gameState.CurrentJob, "CurrentJob");
    // Null entries are passed over but stay in the list, so the other jobs keep their positions.
    // Jobs in parking slots are not reached from here; ValidateParking repairs those.
    auto jobs = [](std::vector<std::shared_ptr<Career::GameJob>>& list, const std::string& field) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]) ValidateJob(*list[i], At(field, i));
    };
    if (gameState.WorldMapJobs && gameState.WorldMapJobs->GameJobs) jobs(*gameState.WorldMapJobs->GameJobs, "WorldMapJobs.GameJobs");
    if (gameState.CarDealer) jobs(gameState.CarDealer->Parking, "CarDealer.Parking");
    if (gameState.Contracts && gameState.Contracts->SelectedSpecialJob)
        ValidateJob(*gameState.Contracts->SelectedSpecialJob, "Contracts.SelectedSpecialJob");
}

// The caller passes the path of the job as a prefix, so a repair names the exact place:
// "CarDealer.Parking[1]" leads to "CarDealer.Parking[1].RewardGold".
void SaveDataRangeValidator::ValidateJob(Career::GameJob& job, const std::string& field)
{
    SaveFieldRepair::AtLeast(job.CustomerMessageId, 0, field + ".CustomerMessageId");
    SaveFieldRepair::AtLeast(job.RewardGold, 0, field + ".RewardGold");
    SaveFieldRepair::AtLeast(job.RewardPremium, 0, field + ".RewardPremium");
    SaveFieldRepair::AtLeast(job.RewardExp, 0, field + ".RewardExp");
    SaveFieldRepair::EnumValue(job.PriceType, 3, Career::EJobPriceType::Gold, field + ".PriceType");
    // Prices and rewards are checked whatever the price type is, so an amount the current type
    // does not use cannot stay negative either.
    SaveFieldRepair::AtLeast(job.PriceGold, 0, field + ".PriceGold");
    SaveFieldRepair::AtLeast(job.PricePremium, 0, field + ".PricePremium");
    SaveFieldRepair::AtLeast(job.Car.PaintColorStarsBonus, 0, field + ".Car.PaintColorStarsBonus");
}

void SaveDataRangeValidator::ValidateAuctions(GameState& gameState)
{
    if (!gameState.Auctions) return;
    Career::AuctionsState& auctions = *gameState.Auctions;
    SaveFieldRepair::AtLeast(auctions.CurrentActionHouse, 0, "Auctions.CurrentActionHouse");
    for (std::size_t i = 0; i < auctions.AuctionHoues.size(); ++i) {
        SaveFieldRepair::AtLeast(auctions.AuctionHoues[i].CollectedStars, 0, At("Auctions.AuctionHoues", i) + ".CollectedStars");
        SaveFieldRepair::AtLeast(auctions.AuctionHoues[i].CarsSold, 0, At("Auctions.AuctionHoues", i) + ".CarsSold");
    }
    Career::AuctionSellSession& session = auctions.SellSession;
    // The fallback index 0 needs at least one offer to point at. With an empty list no index would
    // fit, so the stored value is left alone.
    if (!session.Offers.empty())
        SaveFieldRepair::Index(session.OfferAcceptedIndex, session.Offers.size(), 0, "Auctions.SellSession.OfferAcceptedIndex");
    for (std::size_t i = 0; i < session.Offers.size(); ++i)
        SaveFieldRepair::AtLeast(session.Offers[i].Stars, 0, At("Auctions.SellSession.Offers", i) + ".Stars");
}

} // namespace Persistent
