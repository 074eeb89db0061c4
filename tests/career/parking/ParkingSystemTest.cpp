/*
 * Checks the car slots a player can buy, the deliveries that pay for a job after a wait, and the
 * claimer that turns jobs into gold. The fixture joins a ParkingSystem to the wallet, signal bus,
 * analytics and saved state of one test world. A test pushes jobs in, moves the clock and reads
 * the outcome from that state, the recorded popups and the signal lists. Slot tests call
 * Initialize first, because it creates the starting slot, while delivery tests need just the
 * parking state made in SetUp. The last two suites do without the fixture: one covers the option
 * lookup, the other adds a garage so that its gold bonus shows.
 */
#include "career/garages/GaragesCollection.h"
#include "career/garages/GaragesState.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobRewardsResolver.h"
#include "career/parking/GameJobDeliveryRewardClaimer.h"
#include "career/parking/GameJobDeliverySettings.h"
#include "career/parking/ParkingSettings.h"
#include "career/parking/ParkingState.h"
#include "career/parking/ParkingSystem.h"
#include "core/signals/GameSignals.h"
#include "engine/core/Exceptions.h"
#include "engine/core/FixedClock.h"
#include "engine/core/Log.h"
#include "tests/career/CareerTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Career::EJobPriceType;
using Career::EUpgradeParkingResult;
using Career::GameJob;

// Parking refuses a job that isn't active, so the flag is set here. No Guid is set, yet tests look
// jobs up by Guid, so they depend on every new GameJob having one of its own.
std::shared_ptr<GameJob> ActiveJob(int gold, int premium = 0)
{
    auto job = std::make_shared<GameJob>();
    job->IsActive = true;
    job->RewardGold = gold;
    job->RewardPremium = premium;
    job->Car.Id = "hatch_mini";
    return job;
}

// One call of the claimer's callback. ClaimAll gives one entry with the lines of all its jobs, so
// the number of popups and the number of lines are checked separately.
struct Popup {
    std::vector<Career::GameJobReward> Lines;
    EJobPriceType Method;
};

class ParkingSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The three options differ in multiplier and wait, so a result shows which one was used:
        // 100 gold becomes 100 after 600 s, 150 after 300 s, or 200 at once.
        delivery.Free = {EJobPriceType::Gold, 1.0f, 600, {}};
        delivery.RewardedVideo = {EJobPriceType::Video, 1.5f, 300, {}};
        delivery.Premium = {EJobPriceType::Premium, 2.0f, 0, {Career::ECurrencyType::Premium, 10}};
        claimer.Construct(resolver, world.Wallet,
                          [this](const std::vector<Career::GameJobReward>& lines, EJobPriceType method) {
                              popups.push_back({lines, method});
                          });
        Career::ParkingSystem::Collaborators c;
        c.Persistent = &world.Persistent;
        c.Settings = &settings;
        c.Wallet = &world.Wallet;
        c.SignalBus = &world.Bus;
        c.Claimer = &claimer;
        c.DeliverySettings = &delivery;
        c.Analytics = &world.Analytics;
        parking.Construct(c);
        // The state is set after Construct, so the system has to find it through Persistent when
        // it is used, not keep a pointer taken during Construct.
        world.Persistent.State->Parking = std::make_shared<Career::ParkingState>();
        world.Persistent.State->Parking->Validate();
        delivered = world.Bus.Subscribe<Core::Signals::GameJobDeliveredSignal>(
            [this](const Core::Signals::GameJobDeliveredSignal& s) { deliveredJobs.push_back(s.GameJob); });
        deliveredAll = world.Bus.Subscribe<Core::Signals::DeliveredAllGameJobsSignal>([this] { ++deliveredAllCount; });
    }

    // Follows the pointers on every call, so the parking state must exist, and a reference from
    // here shouldn't be held across calls that may resize the vector.
    std::vector<Career::ParkingSlot>& Slots() { return *world.Persistent.State->Parking->Slots; }
    std::vector<Career::ParkingSlot>& Deliveries() { return *world.Persistent.State->Parking->DeliverySlots; }
    int Gold() const { return world.Persistent.State->Wallet.Gold; }

    // Handed to no collaborator, yet AdvanceSeconds makes deliveries due: the clock takes effect
    // by existing. Time stands still between those calls, which lets tests hit the exact second.
    Engine::FixedClock clock;
    CareerTesting::CareerTestWorld world;
    Career::ParkingSettings settings;
    Career::GameJobDeliverySettings delivery;
    Career::GameJobRewardsResolver resolver; // no garage: job lines only
    Career::GameJobDeliveryRewardClaimer claimer;
    Career::ParkingSystem parking;
    std::vector<Popup> popups;
    std::vector<std::shared_ptr<GameJob>> deliveredJobs;
    int deliveredAllCount = 0;
    // Members are destroyed in reverse order, so both subscriptions go before the lists and the
    // counter their handlers write to, and before the bus in world.
    Engine::Subscription delivered;
    Engine::Subscription deliveredAll;
};

TEST_F(ParkingSystemTest, NewSaveGetsTheStartingSlotsAndBuysTheRest)
{
    parking.Initialize();
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_FALSE(Slots()[0].Job->IsActive);
    // A second run must not add another starting slot.
    parking.Initialize();
    EXPECT_EQ(Slots().size(), 1u);

    world.Persistent.State->Wallet.Premium = 1000;
    EXPECT_EQ(parking.UpgradeParking(), EUpgradeParkingResult::Success);
    EXPECT_EQ(parking.UpgradeParking(), EUpgradeParkingResult::Success);
    EXPECT_EQ(Slots().size(), 3u);
    EXPECT_EQ(parking.GetUpgradePrice(), 300);
    EXPECT_EQ(parking.UpgradeParking(), EUpgradeParkingResult::Success);
    // The three upgrades cost 600 of the 1000 premium. The last one is 300, so the first two take
    // the other 300 together.
    EXPECT_EQ(world.Persistent.State->Wallet.Premium, 400);
    EXPECT_FALSE(parking.CanUpgradeParking());
    // -1 means there is no slot left to buy. The next call answers MaxLevel even though 400
    // premium remain, so the refusal doesn't come from the wallet.
    EXPECT_EQ(parking.GetUpgradePrice(), -1);
    EXPECT_EQ(parking.UpgradeParking(), EUpgradeParkingResult::MaxLevel);
    EXPECT_EQ(Slots().size(), 4u);

    // A restart keeps the bought slots.
    parking.Initialize();
    EXPECT_EQ(Slots().size(), 4u);
}

TEST_F(ParkingSystemTest, SlotWithoutEnoughPremiumIsRefused)
{
    parking.Initialize();
    // A refused purchase must leave both the slots and the upgrade count alone; if just one of
    // them moved, the next price would no longer fit the slots owned.
    EXPECT_EQ(parking.UpgradeParking(), EUpgradeParkingResult::NoPremium);
    EXPECT_EQ(Slots().size(), 1u);
    EXPECT_EQ(world.Persistent.State->Parking->Upgrades, 0);
}

TEST_F(ParkingSystemTest, NegativeSlotPriceOrUpgradeCountNeverPaysThePlayer)
{
    Engine::LogCapture log;
    // Spent like a normal price, -50 would raise the wallet from 0 to 50 and give a slot as well.
    // It is logged and answered as if nothing were for sale.
    settings.SlotsPrices = {-50};
    parking.Initialize();
    EXPECT_EQ(parking.UpgradeParking(), EUpgradeParkingResult::MaxLevel);
    EXPECT_EQ(world.Persistent.State->Wallet.Premium, 0);
    EXPECT_EQ(Slots().size(), 1u);
    EXPECT_TRUE(CareerTesting::LoggedError(log, "negative"));

    // Used as an index into the price list, -3 would read before its start, so a negative count
    // also gives the -1 price.
    world.Persistent.State->Parking->Upgrades = -3;
    EXPECT_FALSE(parking.CanUpgradeParking());
    EXPECT_EQ(parking.GetUpgradePrice(), -1);
}

TEST_F(ParkingSystemTest, FullParkingAppendsAFakeSlotThatLeavesWithItsCar)
{
    parking.Initialize();
    auto first = ActiveJob(10);
    auto second = ActiveJob(20);
    EXPECT_TRUE(parking.InsertIntoFreeSlot(first));
    EXPECT_FALSE(parking.HasFreeSlot());
    EXPECT_FALSE(parking.InsertIntoFreeSlot(second));
    // The single slot is taken, so the forced insert appends one marked FakeSlot.
    // InsertIntoFreeSlot never grows the list and just returned false for the same job.
    parking.ForceInsertCar(second);
    ASSERT_EQ(Slots().size(), 2u);
    EXPECT_TRUE(Slots()[1].FakeSlot);
    EXPECT_EQ(parking.GetActiveJobs(), (std::vector<std::shared_ptr<GameJob>>{first, second}));
    EXPECT_EQ(parking.GetGameJob(second->Guid), second);

    // Removal treats the two kinds of slot differently. The fake one is erased with its car,
    // taking the size from 2 to 1, while the bought one stays and gets an inactive job in place of
    // the old one.
    parking.Remove(second->Guid);
    EXPECT_EQ(Slots().size(), 1u);
    parking.Remove(first->Guid);
    ASSERT_EQ(Slots().size(), 1u);
    EXPECT_FALSE(Slots()[0].Job->IsActive);
    EXPECT_EQ(parking.GetGameJob(first->Guid), nullptr);
}

TEST_F(ParkingSystemTest, InactiveJobIsRefused)
{
    Engine::LogCapture log;
    parking.Initialize();
    auto inactive = std::make_shared<GameJob>();
    EXPECT_FALSE(parking.InsertIntoFreeSlot(inactive));
    parking.ForceInsertCar(inactive);
    EXPECT_EQ(Slots().size(), 1u);
    EXPECT_TRUE(parking.HasFreeSlot());
    // One error for each of the two refused calls.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot push inactive job!"));
}

TEST_F(ParkingSystemTest, SameJobPushedTwiceMakesOneDeliverySlot)
{
    auto job = ActiveJob(100);
    parking.PushDelivery(job, EJobPriceType::Gold);
    parking.PushDelivery(job, EJobPriceType::Video);
    ASSERT_EQ(Deliveries().size(), 1u);
    // The first push wins: the slot keeps the Gold option and its 600 s, where the Video option
    // would have made it 300 s. Both pushes still send their analytics event, so the events don't
    // count slots.
    EXPECT_EQ(Deliveries()[0].DeliveryType, EJobPriceType::Gold);
    EXPECT_EQ(Deliveries()[0].DeliveryDuration(), 600 * Engine::TimeSpan::TicksPerSecond);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(world.Sdk.Events, (std::vector<std::string>{"Delivery_Pushed_Free", "Delivery_Pushed_RewardedVideo"}));
}

TEST_F(ParkingSystemTest, ZeroDurationDeliveryPaysAtOnceAndLeavesNoSlot)
{
    auto job = ActiveJob(101, 7);
    // This option has a duration of 0, so the push claims the delivery itself. The wallet holds 0
    // premium before and after, so the option's 10 premium isn't collected by this call.
    parking.PushDelivery(job, EJobPriceType::Premium);
    EXPECT_TRUE(Deliveries().empty());
    // 101 gold times 2.0 is 202.
    EXPECT_EQ(Gold(), 202);
    // The job's premium was paid when it was finished, not here.
    EXPECT_EQ(world.Persistent.State->Wallet.Premium, 0);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Method, EJobPriceType::Premium);
    EXPECT_EQ(deliveredJobs, std::vector<std::shared_ptr<GameJob>>{job});
}

TEST_F(ParkingSystemTest, DeliveryOptionOutsideTheEnumThrowsBeforeAnySlot)
{
    // The option has to be looked up before the event is sent and the slot is added, otherwise the
    // throw would leave one of them behind.
    EXPECT_THROW(parking.PushDelivery(ActiveJob(1), static_cast<EJobPriceType>(7)),
                 Engine::ArgumentOutOfRangeException);
    EXPECT_TRUE(Deliveries().empty());
    EXPECT_TRUE(world.Sdk.Events.empty());
}

TEST_F(ParkingSystemTest, EarlyClaimKeepsTheSlotAndSpeedUpClaimsIt)
{
    auto job = ActiveJob(100, 5);
    parking.PushDelivery(job, EJobPriceType::Video);
    // One second short of the 300 s of the Video option. The early claim returns false and must
    // keep the slot, or the player would lose the reward.
    clock.AdvanceSeconds(299);
    EXPECT_FALSE(parking.CanFinishAnyDelivery());
    EXPECT_FALSE(parking.TryClaimRewardDelivery(job->Guid));
    EXPECT_EQ(Deliveries().size(), 1u);
    EXPECT_EQ(Gold(), 0);

    EXPECT_TRUE(parking.ForceClaimRewardDelivery(job->Guid));
    EXPECT_TRUE(Deliveries().empty());
    // 100 gold times 1.5 is 150. Forcing the claim skips the wait but keeps the multiplier, and
    // the job's 5 premium stay unpaid here.
    EXPECT_EQ(Gold(), 150);
    EXPECT_EQ(world.Persistent.State->Wallet.Premium, 0);
    EXPECT_EQ(world.Sdk.Events.back(), "Delivery_SpeedUp");
    // The slot went with the first claim, so a repeated call finds nothing to pay.
    EXPECT_FALSE(parking.ForceClaimRewardDelivery(job->Guid));
}

TEST_F(ParkingSystemTest, DueDeliveryIsClaimedAtItsEndTime)
{
    auto job = ActiveJob(100);
    parking.PushDelivery(job, EJobPriceType::Gold);
    // Exactly 600 s: the end time itself already counts as due.
    clock.AdvanceSeconds(600);
    EXPECT_TRUE(parking.CanFinishAnyDelivery());
    EXPECT_TRUE(parking.TryClaimRewardDelivery(job->Guid));
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(deliveredJobs, std::vector<std::shared_ptr<GameJob>>{job});
    EXPECT_EQ(world.Sdk.Events.back(), "Delivery_Claim");
}

TEST_F(ParkingSystemTest, ClaimedDeliveryOfAJobWithoutGoldStillMarksTheSave)
{
    auto job = ActiveJob(0);
    parking.PushDelivery(job, EJobPriceType::Gold);
    clock.AdvanceSeconds(600);
    // Read after the push, so that a mark made by the push can't pass for one made by the claim.
    // With 0 gold the claim can't rely on a wallet change to mark the save, and an unmarked
    // removal could bring the slot back on the next load.
    const int dirtyBefore = world.Persistent.DirtyCount;
    EXPECT_TRUE(parking.TryClaimRewardDelivery(job->Guid));
    EXPECT_GT(world.Persistent.DirtyCount, dirtyBefore);
}

TEST_F(ParkingSystemTest, ClaimAllPaysDueDeliveriesAtMultiplierOne)
{
    auto free = ActiveJob(100);
    auto video = ActiveJob(40);
    auto notDue = ActiveJob(1000);
    parking.PushDelivery(free, EJobPriceType::Gold);
    parking.PushDelivery(video, EJobPriceType::Video);
    // After 600 s both the 600 s and the 300 s delivery are due. The third job is pushed
    // afterwards and still has its full wait ahead.
    clock.AdvanceSeconds(600);
    parking.PushDelivery(notDue, EJobPriceType::Gold);

    parking.ClaimReadyAll();

    // 100 + 40, each at multiplier 1. With its own 1.5 the video job would give 60 and the total
    // would be 160.
    EXPECT_EQ(Gold(), 140);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Method, EJobPriceType::Gold);
    EXPECT_EQ(popups[0].Lines.size(), 2u);
    // Jobs are reported in the reverse of the order they were pushed.
    EXPECT_EQ(deliveredJobs, (std::vector<std::shared_ptr<GameJob>>{video, free}));
    EXPECT_EQ(deliveredAllCount, 1);
    ASSERT_EQ(Deliveries().size(), 1u);
    EXPECT_EQ(Deliveries()[0].Job, notDue);
    EXPECT_EQ(world.Sdk.Events.back(), "Delivery_ClaimAll");

    // With nothing due, a second call shows no popup and doesn't send the all-delivered signal
    // again.
    popups.clear();
    parking.ClaimReadyAll();
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(deliveredAllCount, 1);
}

TEST_F(ParkingSystemTest, SavedDeliverySlotWithoutAJobIsDroppedInsteadOfStayingDue)
{
    Engine::LogCapture log;
    auto job = ActiveJob(100);
    parking.PushDelivery(job, EJobPriceType::Gold);
    Career::ParkingSlot broken;
    broken.Job = nullptr; // "Job": null in a hand-edited or damaged save
    Deliveries().push_back(broken);
    // Neither slot counts here: the real delivery has its whole wait left, and the one without a
    // job is not taken as ready.
    EXPECT_FALSE(parking.CanFinishAnyDelivery());

    clock.AdvanceSeconds(600);
    parking.ClaimReadyAll();
    EXPECT_EQ(Gold(), 100);
    EXPECT_TRUE(Deliveries().empty());
    EXPECT_EQ(deliveredJobs, std::vector<std::shared_ptr<GameJob>>{job});
    EXPECT_TRUE(CareerTesting::LoggedError(log, "without a job"));

    // Only broken slots: dropped, nothing paid, nothing fired.
    Deliveries().push_back(broken);
    parking.ClaimReadyAll();
    EXPECT_TRUE(Deliveries().empty());
    // Both counts are still those of the first claim.
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(deliveredAllCount, 1);
    EXPECT_FALSE(parking.CanFinishAnyDelivery());
}

TEST_F(ParkingSystemTest, SavedDeliveryOfUnknownTypeIsClaimedAsFree)
{
    Engine::LogCapture log;
    auto job = ActiveJob(100);
    parking.PushDelivery(job, EJobPriceType::Gold);
    // Changed in the saved slot after the push, since PushDelivery itself throws on a value
    // outside the enum. A claim has to cope with it, or the delivery could never be collected.
    Deliveries()[0].DeliveryType = static_cast<EJobPriceType>(9);
    clock.AdvanceSeconds(600);
    EXPECT_TRUE(parking.TryClaimRewardDelivery(job->Guid));
    EXPECT_EQ(Gold(), 100);
    EXPECT_TRUE(Deliveries().empty());
    EXPECT_TRUE(CareerTesting::LoggedError(log, "unknown type"));
}

TEST(GameJobDeliverySettingsTest, OptionByPriceType)
{
    Career::GameJobDeliverySettings settings;
    // Distinct durations work as markers, so two swapped cases in Get would show up.
    settings.Free.DurationInSeconds = 1;
    settings.RewardedVideo.DurationInSeconds = 2;
    settings.Premium.DurationInSeconds = 3;
    EXPECT_EQ(settings.Get(EJobPriceType::Gold).DurationInSeconds, 1);
    EXPECT_EQ(settings.Get(EJobPriceType::Video).DurationInSeconds, 2);
    EXPECT_EQ(settings.Get(EJobPriceType::Premium).DurationInSeconds, 3);
    EXPECT_THROW(settings.Get(static_cast<EJobPriceType>(3)), Engine::ArgumentOutOfRangeException);
}

} // namespace

namespace {

TEST(GameJobDeliveryRewardClaimerTest, DeliveryMultiplierScalesTheJobGoldAndTheGarageBonus)
{
    CareerTesting::CareerTestWorld world;
    Career::GaragesCollection garages;
    Career::GarageInfo garage;
    garage.Id = "garage_gaming";
    // A bonus of 10 percent: a 100 gold job brings 10 more.
    garage.GoldBonuses = {10};
    garages.Garages.push_back(garage);
    world.Persistent.State->Garages = std::make_shared<Career::GaragesState>();
    // The id has to match the garage in the collection for the bonus to be found.
    world.Persistent.State->Garages->OwnedGarages = std::vector<Career::OwnedGarageInfo>{{"garage_gaming", 1}};
    Career::OwnedGaragesManager owned;
    owned.Construct(garages, world.Persistent, world.Bus, world.Wallet, [] { return 1; });
    Career::GameJobRewardsResolver resolver(owned, garages);
    std::vector<Career::GameJobReward> shown;
    Career::GameJobDeliveryRewardClaimer claimer;
    claimer.Construct(resolver, world.Wallet,
                      [&](const std::vector<Career::GameJobReward>& lines, EJobPriceType) { shown = lines; });

    auto job = ActiveJob(100, 9);
    claimer.Claim(*job, Career::DeliverySettings{EJobPriceType::Video, 1.5f, 0, {}});
    // (100 + 10) times 1.5 is 165, so the multiplier covers the bonus too, whose own line shows 10
    // times 1.5 = 15. The job's 9 premium are not paid.
    EXPECT_EQ(world.Persistent.State->Wallet.Gold, 165);
    EXPECT_EQ(world.Persistent.State->Wallet.Premium, 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].Gold, 15);

    claimer.ClaimAll({job, ActiveJob(50)});
    // ClaimAll uses no multiplier: 100 + 10 and 50 + 5 are added to the 165 from before. The
    // callback overwrites shown, so the four lines are two per job from this call alone.
    EXPECT_EQ(world.Persistent.State->Wallet.Gold, 165 + 110 + 55);
    EXPECT_EQ(shown.size(), 4u);
}

} // namespace
