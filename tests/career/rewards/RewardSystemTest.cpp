/*
 * Follows rewards from their authored form to the currency, cars, parts, points, quests, skins and
 * packs they give. Preparing copies a reward and fills its blanks by random draws, while claiming
 * pays the payouts in order within the call. The popup route then shows one popup at a time over
 * later frames, and each waits until the test calls its stored Close, so those tests alternate
 * between RunUntil and Close. The fixture ties inventory, popularity, parking and pack systems to
 * one test world and records started quests and popups in lists. Further tests cover the saved
 * queue of reward ids, the rewards collection, chest analytics and the chest track.
 */
#include "career/inventory/CarPartsInventoryState.h"
#include "career/inventory/CarPartsInventorySystem.h"
#include "career/jobs/GameJob.h"
#include "career/packs/PartsPackSystem.h"
#include "career/parking/ParkingSettings.h"
#include "career/parking/ParkingState.h"
#include "career/parking/ParkingSystem.h"
#include "career/popularity/PopularityState.h"
#include "career/popularity/PopularitySystem.h"
#include "career/rewards/RewardSystem.h"
#include "career/rewards/RewardsCollection.h"
#include "career/rewards/RewardsLevelingSystem.h"
#include "career/rewards/LevelsRequiredExp.h"
#include "core/catalogues/PredefinedCarPaintColors.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "tests/career/CareerFakes.h"
#include "tests/career/CareerTestWorld.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Career::ERewardPayoutType;
using Career::Reward;
using Career::RewardPayout;
using Cars::ERarity;

// Leaves PayoutType alone, so it relies on a new RewardPayout being of type Currencies.
RewardPayout Currencies(int gold, int premium)
{
    RewardPayout payout;
    payout.Gold = gold;
    payout.Premium = premium;
    return payout;
}

RewardPayout OfType(ERewardPayoutType type)
{
    RewardPayout payout;
    payout.PayoutType = type;
    return payout;
}

// An empty carId is a blank that PrepareReward fills with a drawn car. The flag only asks for a
// colour; the colour itself is also drawn there.
RewardPayout CarPayout(const std::string& carId, bool randomColor = false)
{
    RewardPayout payout = OfType(ERewardPayoutType::Car);
    payout.CarId = carId;
    payout.RandomizeCarColor = randomColor;
    return payout;
}

// Close is the callback RewardSystem passes along with a popup. The next popup, or the final
// completion call, comes only after the test has run it.
struct ShownPopup {
    ERewardPayoutType Type;
    std::function<void()> Close;
};

class RewardSystemTest : public Engine::Testing::FrameDriver {
protected:
    RewardSystemTest()
    {
        carParts.Parts = {CareerTesting::Part("hood_a", 0, "", ERarity::Common),
                          CareerTesting::Part("hood_b", 0, "", ERarity::Rare),
                          CareerTesting::Part("wing_c", 1, "", ERarity::Common)};
        // Just cheap_a and cheap_b can be drawn at the default price limit: pricey costs too much,
        // and bundle is kept out by its false flag although it costs only 50.
        toolSkins.Skins = {{"cheap_a", 100}, {"cheap_b", 300}, {"pricey", 900}, {"bundle", 50, false}};
        inventory.Construct(world.Persistent, &carParts);
        popularity.Construct(world.Persistent, world.Bus);
        world.Persistent.State->PopularityState = std::make_shared<Career::PopularityState>();
        // Set directly, because points added while the system is locked are dropped and the
        // payouts would seem to do nothing.
        world.Persistent.State->PopularityState->Unlocked = true;
        world.Persistent.State->Parking = std::make_shared<Career::ParkingState>();
        world.Persistent.State->Parking->Validate();
        Career::ParkingSystem::Collaborators parkingCollaborators;
        // Two collaborators are enough here, since rewards only insert cars and never buy slots or
        // push deliveries.
        parkingCollaborators.Persistent = &world.Persistent;
        parkingCollaborators.Settings = &parkingSettings;
        parking.Construct(parkingCollaborators);
        // Needs the parking state made above. It leaves one starting slot, so the second car of a
        // reward already finds the parking full.
        parking.Initialize();
        Career::PartsPackSystem::Collaborators packCollaborators;
        packCollaborators.Persistent = &world.Persistent;
        packCollaborators.SignalBus = &world.Bus;
        packs.Construct(packCollaborators);
        rewardsCollection.Construct(&carParts);

        system = Create("Rewards")->AddComponent<Career::RewardSystem>();
        system->Construct(Collaborators());
    }

    // Builds a new set on each call, so a test can clear one service and run Construct again
    // without touching the others.
    Career::RewardSystem::Collaborators Collaborators()
    {
        Career::RewardSystem::Collaborators c;
        c.Persistent = &world.Persistent;
        c.Wallet = &world.Wallet;
        c.StartQuest = [this](const std::string& id) { quests.push_back(id); };
        c.Inventory = &inventory;
        c.CarParts = &carParts;
        c.Popularity = &popularity;
        c.ToolSkins = &toolSkins;
        // Only stores the closing callback, so the popup counts as open until a test calls it.
        c.ShowPopup = [this](const RewardPayout& payout, std::function<void()> closed) {
            popups.push_back({payout.PayoutType, std::move(closed)});
        };
        c.Rewards = &rewardsCollection;
        c.PartsPacks = &packs;
        c.Parking = &parking;
        c.PaintColors = &paintColors;
        c.Cars = &cars;
        return c;
    }

    static std::shared_ptr<const Reward> Make(const std::string& id, std::vector<RewardPayout> payouts)
    {
        return std::make_shared<const Reward>(Reward{id, std::move(payouts)});
    }
    int Gold() const { return world.Persistent.State->Wallet.Gold; }
    // Needs RewardsState to exist: a test either enqueues a reward first or creates the state
    // itself.
    std::vector<std::string>& Pending() { return world.Persistent.State->RewardsState->PendingRewardsIds; }

    CareerTesting::CareerTestWorld world;
    CareerTesting::TableCarParts carParts;
    CareerTesting::TableToolSkins toolSkins;
    Career::CarPartsInventorySystem inventory;
    Career::PopularitySystem popularity;
    Career::ParkingSettings parkingSettings;
    Career::ParkingSystem parking;
    Career::PartsPackSystem packs;
    // Two cars share tier 1, so a draw limited to that tier has a real choice, and no car is above
    // tier 3.
    Core::Catalogues::CarsCollection cars{{{CareerTesting::Car("tier1_a", 1), CareerTesting::Car("tier1_b", 1),
                                            CareerTesting::Car("tier2_a", 2), CareerTesting::Car("tier3_a", 3)}}};
    Core::Catalogues::PredefinedCarPaintColors paintColors{
        {{Engine::Color(1, 0, 0, 1), Engine::Color(0, 1, 0, 1), Engine::Color(0, 0, 1, 1), Engine::Color(0, 0, 0, 1)}}};
    // The reward called two has two payouts and therefore two popups, which lets the queue test
    // tell a change of payout from a change of reward.
    Career::RewardsCollection rewardsCollection{{{Reward{"gold", {Currencies(10, 0)}}, Reward{"premium", {Currencies(0, 2)}},
                                                  Reward{"two", {Currencies(1, 0), Currencies(2, 0)}}}}};
    Career::RewardSystem* system = nullptr;
    std::vector<std::string> quests;
    std::vector<ShownPopup> popups;
};

// -- preparing

Reward AllBlanks()
{
    // The id is empty and the tier fixed at 1, so the draw is between tier1_a and tier1_b,
    // followed by a colour. With the part and the skin that makes four draws in all.
    RewardPayout car = CarPayout("", true);
    car.DrawWithSpecificTier = true;
    car.CarTier = 1;
    return Reward{"blanks", {car, OfType(ERewardPayoutType::CarPart), OfType(ERewardPayoutType::ToolSkin)}};
}

TEST_F(RewardSystemTest, SeededPreparationRepeatsAndLeavesTheGeneratorAsItWas)
{
    const Reward authored = AllBlanks();
    // A known starting state. PrepareReward seeds the generator with 1234 for its own draws and
    // has to put this state back afterwards.
    Engine::Random::InitState(5);
    const auto first = system->PrepareReward(authored, 1234);
    const auto afterFirst = Engine::Random::GetState();
    const auto second = system->PrepareReward(authored, 1234);

    // The draws afterwards are those of a generator that never saw the preparation.
    Engine::Random::InitState(5);
    // Seeding with 5 again rebuilds the state from before the first call. Equality proves that the
    // preparation left no trace in the shared generator.
    EXPECT_EQ(afterFirst, Engine::Random::GetState());

    ASSERT_EQ(first->Payouts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(first->Payouts[i].CarId, second->Payouts[i].CarId);
        EXPECT_EQ(first->Payouts[i].CarPartId, second->Payouts[i].CarPartId);
        EXPECT_EQ(first->Payouts[i].ToolSkinId, second->Payouts[i].ToolSkinId);
        EXPECT_TRUE(first->Payouts[i].CarColor == second->Payouts[i].CarColor);
    }
    // rfind with position 0 can match only at the start, so a result of 0 means the id begins with
    // tier1_.
    EXPECT_EQ(first->Payouts[0].CarId.rfind("tier1_", 0), 0u);
    EXPECT_FALSE(first->Payouts[1].CarPartId.empty());
    EXPECT_TRUE(first->Payouts[2].ToolSkinId == "cheap_a" || first->Payouts[2].ToolSkinId == "cheap_b");
    // The authored reward keeps its blanks.
    EXPECT_TRUE(authored.Payouts[0].CarId.empty());
    EXPECT_TRUE(authored.Payouts[1].CarPartId.empty());
}

TEST_F(RewardSystemTest, SeededPreparationDrawsCarThenColourThenPartThenSkin)
{
    // One index draw per blank, in payout order; the car's colour right after its car.
    for (const int seed : {1, 77, 1234, 90001}) {
        const auto prepared = system->PrepareReward(AllBlanks(), seed);
        // Repeats the draws by hand from the same seed. An added, dropped or reordered draw in
        // PrepareReward would change what a given seed yields, and this replay would no longer
        // match.
        Engine::Random::InitState(seed);
        const std::vector<std::string> tier1{"tier1_a", "tier1_b"};
        // The upper bound of Range is exclusive, so (0, 2) gives index 0 or 1. The lists must keep
        // the order of the fixture's tables, or the same index would name another item.
        const std::string car = tier1[static_cast<std::size_t>(Engine::Random::Range(0, 2))];
        const Engine::Color colour = paintColors.Random();
        const std::string part = carParts.Parts[static_cast<std::size_t>(Engine::Random::Range(0, 3))].PartId;
        const std::vector<std::string> skins{"cheap_a", "cheap_b"};
        const std::string skin = skins[static_cast<std::size_t>(Engine::Random::Range(0, 2))];
        SCOPED_TRACE(seed);
        EXPECT_EQ(prepared->Payouts[0].CarId, car);
        EXPECT_TRUE(prepared->Payouts[0].CarColor == colour);
        EXPECT_EQ(prepared->Payouts[1].CarPartId, part);
        EXPECT_EQ(prepared->Payouts[2].ToolSkinId, skin);
    }
}

TEST_F(RewardSystemTest, UnseededPreparationContinuesTheGlobalSequence)
{
    Engine::Random::InitState(5);
    // -1 stands for no seed: the draws come from the shared generator, and its state is not put
    // back, so later draws move on.
    system->PrepareReward(AllBlanks(), -1);
    const auto afterPrepare = Engine::Random::GetState();
    Engine::Random::InitState(5);
    EXPECT_NE(afterPrepare, Engine::Random::GetState());
}

TEST_F(RewardSystemTest, NoSkinLeftToDrawTurnsIntoOneHundredPremium)
{
    // With every skin unlocked there is none left to draw.
    for (auto& skin : toolSkins.Skins) skin.Unlocked = true;
    RewardPayout skin = OfType(ERewardPayoutType::ToolSkin);
    skin.Gold = 7;
    const auto prepared = system->PrepareReward(Reward{"skin", {skin}}, 3);
    EXPECT_EQ(prepared->Payouts[0].PayoutType, ERewardPayoutType::Currencies);
    // The payout changes type and gets 100 premium, while the 7 gold it already carried stay.
    EXPECT_EQ(prepared->Payouts[0].Premium, 100);
    EXPECT_EQ(prepared->Payouts[0].Gold, 7);

    // The popup route prepares the reward too, so the player is paid and shown the replacement,
    // not an empty skin. An empty completion callback is accepted.
    system->ClaimRewardWithUserPopup(Make("skin", {skin}), {});
    EXPECT_EQ(world.Persistent.State->Wallet.Premium, 100);
    RunUntil([&] { return !popups.empty(); });
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Type, ERewardPayoutType::Currencies);
}

TEST_F(RewardSystemTest, SkinAboveTheMaxPriceIsNotDrawn)
{
    toolSkins.Skins = {{"pricey", 900}};
    // A limit of 901 lets the skin at 900 through. At the default limit it is out, and as it is
    // the only skin, the payout falls back to currency.
    system->SetMaxToolSkinPrice(901);
    EXPECT_EQ(system->PrepareReward(Reward{"s", {OfType(ERewardPayoutType::ToolSkin)}}, 1)->Payouts[0].ToolSkinId, "pricey");
    system->SetMaxToolSkinPrice(Career::RewardSystem::DefaultMaxToolSkinPrice);
    EXPECT_EQ(system->PrepareReward(Reward{"s", {OfType(ERewardPayoutType::ToolSkin)}}, 1)->Payouts[0].PayoutType,
              ERewardPayoutType::Currencies);
}

TEST_F(RewardSystemTest, FixedCarStillGetsARandomColour)
{
    const auto prepared = system->PrepareReward(Reward{"car", {CarPayout("tier3_a", true)}}, 9);
    EXPECT_EQ(prepared->Payouts[0].CarId, "tier3_a");
    // White is not in the fixture's palette, so any drawn colour passes.
    EXPECT_FALSE(prepared->Payouts[0].CarColor == Engine::Color(1, 1, 1, 1));
}

TEST_F(RewardSystemTest, NoCarOfTheTierLogsAndDrawsAnyCar)
{
    RewardPayout car = CarPayout("");
    car.DrawWithSpecificTier = true;
    // The fixture's cars stop at tier 3. The draw logs the problem and falls back to the whole
    // catalogue, so the player still gets a car that exists.
    car.CarTier = 5;
    const auto prepared = system->PrepareReward(Reward{"car", {car}}, 2);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "There are no cars with given tier: 5."));
    EXPECT_NE(cars.Get(prepared->Payouts[0].CarId), nullptr);
}

// -- paying

TEST_F(RewardSystemTest, SilentClaimPaysEveryTypeInOrder)
{
    RewardPayout part = OfType(ERewardPayoutType::CarPart);
    part.CarPartId = "wing_c";
    RewardPayout likes = OfType(ERewardPayoutType::PopularityPoints);
    likes.PopularityPoints = 15;
    RewardPayout quest = OfType(ERewardPayoutType::StoryQuest);
    quest.StoryQuestId = "quest_1";
    RewardPayout skin = OfType(ERewardPayoutType::ToolSkin);
    // An id of blanks only counts as empty, so it leads to a random skin rather than a search for
    // a skin with that name.
    skin.ToolSkinId = "  ";
    RewardPayout named = OfType(ERewardPayoutType::ToolSkin);
    named.ToolSkinId = "cheap_b";
    RewardPayout pack = OfType(ERewardPayoutType::Packs);
    pack.CommonPacksCount = 2;
    pack.LegendaryPacksCount = 1;
    // A negative count must not take packs away; the Rare total is checked to stay at 0.
    pack.RarePacksCount = -1;

    const int dirtyBefore = world.Persistent.DirtyCount;
    system->ClaimReward(Make("all", {Currencies(30, 4), CarPayout("tier2_a"), CarPayout("tier1_a"), part, likes,
                                     quest, skin, named, pack}));

    EXPECT_EQ(Gold(), 30);
    EXPECT_EQ(world.Persistent.State->Wallet.Premium, 4);
    // One starting slot: the second car lands in an extra slot.
    const auto owned = parking.GetActiveJobs();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0]->Car.Id, "tier2_a");
    EXPECT_EQ(owned[1]->Car.Id, "tier1_a");
    EXPECT_TRUE(world.Persistent.State->Parking->Slots->back().FakeSlot);
    EXPECT_EQ(inventory.GetItemAmount("wing_c"), 1);
    EXPECT_EQ(popularity.PopularityPoints(), 15);
    EXPECT_EQ(quests, std::vector<std::string>{"quest_1"});
    // The blank payout asked for a random skin, the named one passed its id, and the calls came in
    // payout order.
    EXPECT_EQ(toolSkins.Calls, (std::vector<std::string>{"random", "cheap_b"}));
    EXPECT_EQ(packs.GetPacksCount(ERarity::Common), 2);
    EXPECT_EQ(packs.GetPacksCount(ERarity::Rare), 0);
    EXPECT_EQ(packs.GetPacksCount(ERarity::Legendary), 1);
    EXPECT_GT(world.Persistent.DirtyCount, dirtyBefore);
    // ClaimReward pays without popups, although ShowPopup is available in this fixture.
    EXPECT_TRUE(popups.empty());
}

TEST_F(RewardSystemTest, NullRewardIsLogged)
{
    system->ClaimReward(nullptr);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Cannot claim reward: reward is null"));
}

TEST_F(RewardSystemTest, CarMissingFromTheCatalogueIsSkippedAndTheRestPaid)
{
    // The unknown car comes first, so the 5 gold show that the claim carries on after the error.
    system->ClaimReward(Make("r", {CarPayout("retired"), Currencies(5, 0)}));
    EXPECT_TRUE(parking.GetActiveJobs().empty());
    EXPECT_EQ(Gold(), 5);
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "retired"));
}

TEST_F(RewardSystemTest, PayoutWhoseServiceIsMissingIsSkipped)
{
    auto c = Collaborators();
    c.Popularity = nullptr;
    c.StartQuest = nullptr;
    c.ToolSkins = nullptr;
    // Constructing again replaces the collaborators given in the fixture's constructor.
    system->Construct(std::move(c));
    RewardPayout likes = OfType(ERewardPayoutType::PopularityPoints);
    likes.PopularityPoints = 3;
    RewardPayout skin = OfType(ERewardPayoutType::ToolSkin);
    skin.ToolSkinId = "cheap_a";
    system->ClaimReward(Make("r", {likes, OfType(ERewardPayoutType::StoryQuest), skin, Currencies(5, 0)}));
    EXPECT_EQ(Gold(), 5);
    // One error for each of the three missing services; the currency payout needs none of them and
    // is still paid.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 3);
}

TEST_F(RewardSystemTest, UnknownPayoutTypeStopsTheRestButTheCallerIsStillTold)
{
    bool completed = false;
    system->ClaimRewardWithUserPopup(
        Make("r", {Currencies(5, 0), OfType(static_cast<ERewardPayoutType>(42)), Currencies(7, 0)}),
        [&] { completed = true; });
    // 5 and not 12: the unknown type ends the payment before the last payout is reached.
    EXPECT_EQ(Gold(), 5);
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "Unhandled payout type!"));
    ASSERT_TRUE(RunUntil([&] { return !popups.empty(); }));
    popups[0].Close();
    EXPECT_TRUE(RunUntil([&] { return completed; }));
    // Only the payout that was really paid gets a popup, and closing it still leads to the
    // completion callback. Without that call, whoever waits for the claim would hang.
    EXPECT_EQ(popups.size(), 1u);
    // Called directly, HandlePayout lets the exception out; it is the claim around it that catches
    // and logs it.
    EXPECT_THROW(system->HandlePayout(OfType(static_cast<ERewardPayoutType>(42))), Engine::NotImplementedException);
}

TEST_F(RewardSystemTest, ClaimWithPopupsPaysEverythingInsideTheCallThenShowsOnePopupAtATime)
{
    bool completed = false;
    RewardPayout likes = OfType(ERewardPayoutType::PopularityPoints);
    likes.PopularityPoints = 2;
    system->ClaimRewardWithUserPopup(Make("r", {Currencies(10, 0), likes}), [&] { completed = true; });

    // Paid before any frame, so a day or contract marked right after is saved with it.
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(popularity.PopularityPoints(), 2);
    EXPECT_TRUE(popups.empty());

    ASSERT_TRUE(RunUntil([&] { return !popups.empty(); }));
    // Five more frames with the first popup still open must not bring up the second.
    Step(5);
    EXPECT_EQ(popups.size(), 1u);
    popups[0].Close();
    ASSERT_TRUE(RunUntil([&] { return popups.size() == 2; }));
    EXPECT_EQ(popups[1].Type, ERewardPayoutType::PopularityPoints);
    // Showing the last popup isn't enough: completion waits until it is closed.
    EXPECT_FALSE(completed);
    popups[1].Close();
    EXPECT_TRUE(RunUntil([&] { return completed; }));
}

TEST_F(RewardSystemTest, WithoutPopupsTheCallerIsToldAtOnce)
{
    auto c = Collaborators();
    // With nothing to show there is nothing to wait for, so the callback runs inside the call and
    // no frame has to pass.
    c.ShowPopup = nullptr;
    system->Construct(std::move(c));
    bool completed = false;
    system->ClaimRewardWithUserPopup(Make("r", {Currencies(1, 0)}), [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(Gold(), 1);
}

// -- the queue

TEST_F(RewardSystemTest, QueuedRewardsAreClaimedNewestFirstAndLeaveTheQueueWithTheirPayout)
{
    system->EnqueueReward("gold");
    system->EnqueueReward("two");
    system->EnqueueReward("premium");
    // An unknown id is turned away when it is enqueued, and the three valid ids stay as they were.
    system->EnqueueReward("missing");
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "Couldn't enqueue reward. Reward with given id doesn't exists: missing"));
    EXPECT_EQ(Pending(), (std::vector<std::string>{"gold", "two", "premium"}));

    // StartRoutine runs the coroutine up to its first wait, so the newest reward is paid before
    // any frame has passed.
    system->StartRoutine(system->Co_ClaimPendingRewards());
    // The newest is paid in the same step that takes it off the queue.
    EXPECT_EQ(world.Persistent.State->Wallet.Premium, 2);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"gold", "two"}));
    EXPECT_EQ(Gold(), 0);

    ASSERT_TRUE(RunUntil([&] { return popups.size() == 1; }));
    popups[0].Close();
    ASSERT_TRUE(RunUntil([&] { return popups.size() == 2; }));
    // Both payouts of two are paid together, 1 + 2 = 3, as its first popup opens. Its id leaves
    // the queue in that same stretch, so a save can't hold a paid reward that is still pending.
    EXPECT_EQ(Gold(), 3);
    EXPECT_EQ(Pending(), std::vector<std::string>{"gold"});
    popups[1].Close();
    // The second popup of the same reward. The next id is taken only after this one is closed.
    ASSERT_TRUE(RunUntil([&] { return popups.size() == 3; }));
    popups[2].Close();
    ASSERT_TRUE(RunUntil([&] { return popups.size() == 4; }));
    // 3 from before plus 10 from the oldest entry.
    EXPECT_EQ(Gold(), 13);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(RewardSystemTest, QueuedIdNoLongerInTheCollectionIsSkipped)
{
    world.Persistent.State->RewardsState = std::make_shared<Career::RewardsState>();
    // Written straight into the state, as EnqueueReward would refuse the unknown id. The queue is
    // taken from the back, so the missing id comes up first and the gold behind it shows that
    // skipping goes on to the next entry.
    Pending() = {"gold", "removed_in_update"};
    system->StartRoutine(system->Co_ClaimPendingRewards());
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "removed_in_update"));
    // Already paid without a frame, so the skipped id cost no wait.
    EXPECT_EQ(Gold(), 10);
    EXPECT_TRUE(Pending().empty());
}

// -- the collection

TEST_F(RewardSystemTest, CollectionGivesTheAuthoredRewardOrAFreshCopyWithTheBlankPartFilled)
{
    Career::RewardsCollection collection{
        {{Reward{"plain", {Currencies(1, 0)}}, Reward{"part", {OfType(ERewardPayoutType::CarPart)}}}}};
    collection.Construct(&carParts);
    // A reward without blanks is handed out as the same object each time.
    EXPECT_EQ(collection.Get("plain"), collection.Get("plain"));
    const auto first = collection.Get("part");
    const auto second = collection.Get("part");
    // A blank part gives a new copy on each call, so the draw never writes into the authored
    // reward, whose blank stays open for the next call.
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->Payouts[0].CarPartId.empty());
    EXPECT_TRUE(collection.Exists("plain"));
    EXPECT_FALSE(collection.Exists("nope"));
    try {
        collection.Get("nope");
        // Reached only if Get didn't throw, which would otherwise pass unnoticed.
        FAIL();
    } catch (const Engine::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Couldn't find reward with given name: nope");
    }
}

TEST_F(RewardSystemTest, ChestRewardAnalyticsLooksAtTheFirstPayoutOnly)
{
    // The first payout holds both currencies and gives one event for each, 5 gold and 3 premium;
    // the hundreds in the second payout are not counted.
    world.Analytics.OpenChestReward(Reward{"a", {Currencies(5, 3), Currencies(100, 100)}});
    // Here the first payout is a car, so nothing is sent even though currency follows it.
    world.Analytics.OpenChestReward(Reward{"b", {CarPayout("tier1_a"), Currencies(100, 100)}});
    // An empty payout list must not be read at its first element, and it sends nothing.
    world.Analytics.OpenChestReward(Reward{"c", {}});
    EXPECT_EQ(world.Sdk.Events, (std::vector<std::string>{"Coin 5 Chest_Coins", "Premium 3 Chest_Premium"}));
}

TEST_F(RewardSystemTest, ChestTrackReadsClampTheLevel)
{
    Career::LevelsRequiredExp steps{{10, 20, 30}};
    auto* leveling = Create("Leveling")->AddComponent<Career::RewardsLevelingSystem>();
    leveling->Construct(world.Persistent, &steps);
    world.Persistent.State->RewardsLevelingState.Experience = 7;
    // Level 9 lies past the three steps, so the read takes the last one, 30. Level -2 below takes
    // the first, 10. A raw index would leave the list in both cases.
    world.Persistent.State->RewardsLevelingState.Level = 9;
    EXPECT_EQ(leveling->Exp(), 7);
    EXPECT_EQ(leveling->NextLevelExp(), 30);
    world.Persistent.State->RewardsLevelingState.Level = -2;
    EXPECT_EQ(leveling->NextLevelExp(), 10);
}

} // namespace
