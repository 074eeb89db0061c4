/*
 * Drives AuctionsSystem through whole sales with scripted payments, and checks its saved state,
 * wallet, parking, log and analytics. A sale runs in a fixed order: a parked, active job opens a
 * sell session, three offers are drawn into it, one is accepted, and the payment completes later,
 * when the scripted transactions are told to. The stars of a sale add up in the saved state of the
 * house, which decides completion, the next house on the ladder and the player's rank among
 * generated computer players. Tests reach into that state directly to place a house just short of
 * a threshold.
 */
#include "career/auctions/AuctionsHousesRegistry.h"
#include "career/auctions/AuctionsState.h"
#include "career/auctions/AuctionsSystem.h"
#include "career/auctions/FakeNamesGenerator.h"
#include "career/auctions/PrepareCarSettings.h"
#include "career/auctions/ScriptableAuctionOffersGenerator.h"
#include "career/characters/CharactersDefinitionsManager.h"
#include "career/jobs/GameJob.h"
#include "career/popularity/PopularityState.h"
#include "career/popularity/PopularitySystem.h"
#include "career/rewards/RewardSystem.h"
#include "core/localization/LocalizationSystem.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "tests/career/CareerTestWorld.h"
#include "tests/career/ParkingRig.h"
#include "tests/career/ScriptedTransactions.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using namespace Career;

// Listed in ladder order: index i is house i in the registry, in the saved states and in the
// completion event names.
const char* const HouseGuids[] = {"11111111-2222-3333-4444-555555555501", "11111111-2222-3333-4444-555555555502",
                                  "11111111-2222-3333-4444-555555555503"};

// The ids are distinct, which matters because a set of offers needs three different buyers.
std::vector<CharacterDefinitionHolder> Buyers(int count)
{
    std::vector<CharacterDefinitionHolder> buyers;
    for (int i = 0; i < count; ++i) buyers.push_back({"buyer_" + std::to_string(i), "asset"});
    return buyers;
}

class AuctionsSystemTest : public Engine::Testing::FrameDriver {
protected:
    // Builds the collaborators first and hands them to auctions last, as pointers into this
    // fixture. Initialize is left to the tests, so the saved house states do not exist until a
    // test calls it.
    AuctionsSystemTest()
    {
        AuctionsHousesRegistry::Settings houses;
        for (int i = 0; i < 3; ++i) {
            AuctionsHousesRegistry::Entry house;
            house.Guid = HouseGuids[i];
            house.DisplayName = "House " + std::to_string(i);
            RewardPayout gold;
            // Rewards are 1000, 2000 and 3000 gold, so an amount tells which house paid. Likes,
            // stars and virtual players keep the entry's defaults, which the tests below rely on
            // as 15, 50 and 20.
            gold.Gold = 1000 * (i + 1);
            house.Reward.Payouts = {gold};
            houses.Houses.push_back(house);
        }
        registry = AuctionsHousesRegistry(houses);
        popularity.Construct(world.Persistent, world.Bus);
        rewards = Create("RewardSystem")->AddComponent<RewardSystem>();
        RewardSystem::Collaborators r;
        r.Persistent = &world.Persistent;
        r.Wallet = &world.Wallet;
        rewards->Construct(r);
        // The lambda reads carStars when offers are drawn, so a test can change the field after
        // construction and the next draw uses the new value.
        offers.Construct(characters, rig.parking, [this](const GameJob&) { return carStars; });
        // The closing newline adds an empty sixth name, because the text is split into lines and
        // the rest after the last newline counts as one.
        names.SetText("Ana\nBo\nCy\nDee\nEd\n");
        AuctionsSystem::Collaborators c;
        c.Persistent = &world.Persistent;
        c.Popularity = &popularity;
        c.Houses = &registry;
        c.Parking = &rig.parking;
        c.Transactions = &transactions;
        c.Wallet = &world.Wallet;
        c.Offers = &offers;
        c.Rewards = rewards;
        c.Names = &names;
        c.Analytics = &world.Analytics;
        auctions.Construct(c);
    }
    Engine::Guid House(int index) const { return Engine::Guid::Parse(HouseGuids[index]); }
    AuctionsState& State() { return auctions.GetAuctionsState(); }
    // A parked car up for sale at the house.
    std::shared_ptr<GameJob> SellAt(int house)
    {
        auto job = std::make_shared<GameJob>();
        job->IsActive = true;
        job->Car.Id = "car";
        // Parking comes before the session: a job without a slot, like an inactive one, is refused
        // and the previous session stays.
        rig.parking.InsertIntoFreeSlot(job);
        auctions.StartNewSellSession(*job, HouseGuids[house]);
        return job;
    }
    // Accepts an offer and completes the pending payment at once. An empty result means the
    // callback never ran, as with an inactive session; a result with Success false means the
    // request was answered but refused. Tests that need the moment between request and payment
    // call AcceptSellOffer themselves.
    std::optional<AcceptOfferResult> Accept(int offer)
    {
        std::optional<AcceptOfferResult> result;
        auctions.AcceptSellOffer(offer, [&](AcceptOfferResult r) { result = r; });
        transactions.CompleteAll();
        return result;
    }
    bool Reported(const std::string& event) const
    {
        return std::ranges::find(world.Sdk.Events, event) != world.Sdk.Events.end();
    }

    // Declared first because rig and transactions are built from it, and members are initialised
    // in declaration order.
    CareerTesting::CareerTestWorld world;
    CareerTesting::ParkingRig rig{world};
    CareerTesting::ScriptedTransactions transactions{world.Wallet};
    AuctionsHousesRegistry registry;
    PopularitySystem popularity;
    RewardSystem* rewards = nullptr;
    CharactersDefinitionsManager characters{{}, Buyers(4)};
    ScriptableAuctionOffersGenerator offers;
    FakeNamesGenerator names;
    AuctionsSystem auctions;
    // Stars of the car before the preparation bonus. The default of 10 plus a bonus of 2 gives the
    // 12 used in the offer test.
    int carStars = 10;
};

TEST_F(AuctionsSystemTest, InitializeAddsOneSeededStatePerHouseOnce)
{
    auctions.Initialize();
    ASSERT_EQ(State().AuctionHoues.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(State().AuctionHoues[static_cast<std::size_t>(i)].Guid, HouseGuids[i]);
    // Different seeds keep the houses from showing the same computer players.
    EXPECT_NE(State().AuctionHoues[0].Seed, State().AuctionHoues[1].Seed);
    EXPECT_EQ(State().Level(), 1);
    // A copy, not a reference, so the second Initialize cannot change the values it is compared
    // with. That call must neither append states nor reseed them, or the rankings of a saved game
    // would change on the next start.
    const auto seeds = State().AuctionHoues;
    auctions.Initialize();
    ASSERT_EQ(State().AuctionHoues.size(), 3u);
    EXPECT_EQ(State().AuctionHoues[2].Seed, seeds[2].Seed);
}

// IsUnlocked looks at the ladder alone, while IsAvailable also needs the likes. House 0 is
// therefore unlocked at 14 likes but becomes available only at 15.
TEST_F(AuctionsSystemTest, UnlockingFollowsTheLadderAndLikes)
{
    auctions.Initialize();
    world.Persistent.State->PopularityState = std::make_shared<PopularityState>();
    world.Persistent.State->PopularityState->PopularityPoints = 14;
    EXPECT_TRUE(auctions.IsUnlocked(House(0)));
    EXPECT_FALSE(auctions.IsUnlocked(House(1)));
    EXPECT_FALSE(auctions.IsAvailable(House(0))) << "14 likes of 15";
    world.Persistent.State->PopularityState->PopularityPoints = 15;
    EXPECT_TRUE(auctions.IsAvailable(House(0)));
    // House 1 asks for the same 15 likes in this fixture, so the ladder is what holds it back
    // here.
    EXPECT_FALSE(auctions.IsAvailable(House(1)));
    // A guid the registry does not know is refused, not unlocked.
    const Engine::Guid unknown = Engine::Guid::Parse("99999999-2222-3333-4444-555555555501");
    EXPECT_FALSE(auctions.IsUnlocked(unknown));
    EXPECT_FALSE(auctions.IsAvailable(unknown));
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "unknown auction house 99999999-2222-3333-4444-555555555501"));
}

TEST_F(AuctionsSystemTest, OffersAreDrawnFromTheCarsStarsAndTheBonus)
{
    auctions.Initialize();
    carStars = 10;
    const auto job = SellAt(0);
    // Kept as a reference: the redraws below write into this same session, so it shows the new
    // offers without being fetched again.
    AuctionSellSession& session = auctions.GetSellSession();
    EXPECT_EQ(session.ParkingJobGuid, job->Guid);
    EXPECT_EQ(session.AuctionHouseGuid, HouseGuids[0]);
    EXPECT_EQ(session.PrepareBonus, 0);
    EXPECT_FALSE(session.CarPrepared);
    // Twice the car's 10 stars, with no bonus yet.
    EXPECT_EQ(session.Offers[1].Stars, 20);

    // The first and third offers are random, so their ranges are tested over 20 draws. The bonus
    // replaces the earlier one instead of adding to it: the middle offer stays at 2 * 12 = 24 on
    // each pass, where a growing bonus would give 28 on the second.
    for (int draw = 0; draw < 20; ++draw) {
        auctions.SetCarPrepared(2); // s = 12
        EXPECT_TRUE(session.CarPrepared);
        const auto& o = session.Offers;
        EXPECT_GE(o[0].Stars, 14);
        EXPECT_LE(o[0].Stars, 18);
        EXPECT_EQ(o[1].Stars, 24);
        // Four or five times the 12 stars, and nothing in between.
        EXPECT_TRUE(o[2].Stars == 48 || o[2].Stars == 60) << o[2].Stars;
        EXPECT_EQ(o[0].AcceptOfferPrice, (PriceInfo{ECurrencyType::Gold, 0}));
        EXPECT_EQ(o[1].AcceptOfferPrice, (PriceInfo{ECurrencyType::RewardedVideo, 1}));
        // The price fits the car's 12 stars, not the offer's own 48 or 60, which would cost more
        // by the steps checked at the end of this test.
        EXPECT_EQ(o[2].AcceptOfferPrice, (PriceInfo{ECurrencyType::Premium, 10}));
        for (const auto& offer : o) {
            EXPECT_EQ(offer.Reward, (PriceInfo{ECurrencyType::Gold, offer.Stars * 1000}));
            EXPECT_FALSE(offer.CustomerId.empty());
        }
        EXPECT_NE(o[0].CustomerId, o[1].CustomerId);
        EXPECT_NE(o[1].CustomerId, o[2].CustomerId);
    }
    // The premium price steps up at exactly 20 and 30 stars; 19 and 29 still belong to the cheaper
    // step.
    for (const auto& [stars, price] : {std::pair{19, 10}, {20, 15}, {29, 15}, {30, 20}})
        EXPECT_EQ(ScriptableAuctionOffersGenerator::GetPremiumPrice(stars), price) << stars;
}

TEST_F(AuctionsSystemTest, AcceptingAnOfferPaysItsGoldAndStarsAndSellsTheCar)
{
    auctions.Initialize();
    const auto job = SellAt(0);
    // Copied before the sale, so the expected gold and stars do not depend on what the session
    // holds afterwards.
    const auto offer = auctions.GetSellSession().Offers[0];
    const int gold = world.Persistent.State->Wallet.Gold;
    std::optional<AcceptOfferResult> result;
    int seenIndex = -1;
    // The callback records the session's index as well as the result, because the order of the two
    // writes is part of what is tested.
    auctions.AcceptSellOffer(0, [&](AcceptOfferResult r) {
        result = r;
        seenIndex = auctions.GetSellSession().OfferAcceptedIndex;
    });
    // A marker written while the payment is pending. The callback sees 2, so the accepted index is
    // stored after the callback returns; listeners must take the index from the result, not from
    // the session.
    auctions.GetSellSession().OfferAcceptedIndex = 2;
    EXPECT_FALSE(result) << "completes in a later frame";
    transactions.CompleteAll();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Success);
    EXPECT_EQ(result->OfferIndex, 0);
    EXPECT_EQ(seenIndex, 2) << "the callback still sees the previous index";
    EXPECT_EQ(auctions.GetSellSession().OfferAcceptedIndex, 0);
    EXPECT_EQ(world.Persistent.State->Wallet.Gold, gold + offer.Reward.Value);
    EXPECT_EQ(State().AuctionHoues[0].CollectedStars, offer.Stars);
    EXPECT_EQ(State().AuctionHoues[0].CarsSold, 1);
    EXPECT_FALSE(job->IsActive);
    EXPECT_TRUE(rig.parking.HasFreeSlot()) << "a sold car's slot is free";
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Info, "Game Job(" + job->Guid + ", car) sold for " +
                                                           std::to_string(offer.Stars) + " stars."));
    EXPECT_TRUE(Reported("Car_Sold_Normal"));

    // The car is gone: a second accept pays nothing.
    EXPECT_FALSE(Accept(1));
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "Sell session is inactive!"));
    EXPECT_EQ(world.Persistent.State->Wallet.Gold, gold + offer.Reward.Value);
}

TEST_F(AuctionsSystemTest, RefusedPaymentsAndRequestsChangeNothing)
{
    auctions.Initialize();
    const auto job = SellAt(0);
    // The video is not watched, so the payment fails. The answer still carries the price that was
    // asked, and the session stays open for the next attempt.
    transactions.VideoWatched = false;
    auto video = Accept(1);
    ASSERT_TRUE(video);
    EXPECT_FALSE(video->Success);
    EXPECT_EQ(video->AcceptOfferPrice, (PriceInfo{ECurrencyType::RewardedVideo, 1}));
    auto premium = Accept(2);
    EXPECT_FALSE(premium->Success) << "no premium currency";
    EXPECT_TRUE(job->IsActive);
    EXPECT_EQ(State().AuctionHoues[0].CollectedStars, 0);

    // Two accepts in one frame: the second is refused and only the first answers.
    std::vector<int> answered;
    auctions.AcceptSellOffer(0, [&](AcceptOfferResult r) { answered.push_back(r.OfferIndex); });
    // Offer 0 is still waiting for its payment, so this request is turned away with an error and
    // its callback is dropped. Calling it too would make answered {1, 0} or {0, 1}.
    auctions.AcceptSellOffer(1, [&](AcceptOfferResult r) { answered.push_back(r.OfferIndex); });
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Already trying to accept the offer! Requested: 1, Current: 0."));
    transactions.CompleteAll();
    EXPECT_EQ(answered, (std::vector<int>{0}));
}

TEST_F(AuctionsSystemTest, BadIndicesHousesAndBuyersAreRefusedWithNothingPaid)
{
    auctions.Initialize();
    auto job = SellAt(0);
    const int gold = world.Persistent.State->Wallet.Gold;
    // One below and one above the valid range 0 to 2. Unlike an inactive session, a bad index is
    // answered through the callback, before any transaction is asked for.
    for (int index : {-1, 3}) {
        auto refused = Accept(index);
        ASSERT_TRUE(refused) << index;
        EXPECT_FALSE(refused->Success);
        EXPECT_TRUE(transactions.Asked.empty()) << "nothing charged";
    }
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "Cannot accept offer 3: the session has 3 offers"));

    // A session at a house the catalogue does not know is not started.
    const std::string before = auctions.GetSellSession().AuctionHouseGuid;
    auctions.StartNewSellSession(*job, "99999999-2222-3333-4444-555555555501");
    // Text that is not a GUID takes the same path as a well-formed but unknown one: logged and
    // refused, without an exception.
    auctions.StartNewSellSession(*job, "not a guid");
    EXPECT_EQ(auctions.GetSellSession().AuctionHouseGuid, before);
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "Cannot start sell session at unknown auction house: not a guid"));
    // Nor one of a car that is not parked, or of an inactive job.
    GameJob stray;
    stray.IsActive = true;
    auctions.StartNewSellSession(stray, HouseGuids[0]);
    EXPECT_EQ(auctions.GetSellSession().ParkingJobGuid, job->Guid);
    stray.IsActive = false;
    auctions.StartNewSellSession(stray, HouseGuids[0]);
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "Cannot start sell session with inactive game job!"));

    // Fewer than three buyers: no offers to accept.
    characters = CharactersDefinitionsManager({}, Buyers(2));
    auctions.SetCarPrepared(1);
    EXPECT_TRUE(CareerTesting::LoggedError(log(), "Cannot draw auction offers: fewer than three buyers"));
    EXPECT_FALSE(Accept(0)->Success);
    EXPECT_TRUE(job->IsActive);
    EXPECT_EQ(world.Persistent.State->Wallet.Gold, gold);
    // Asked is not cleared in this test, so an empty list covers all the refused accepts above,
    // not just the last.
    EXPECT_TRUE(transactions.Asked.empty());
}

TEST_F(AuctionsSystemTest, ACompletedHouseUnlocksTheNextAndItsRewardIsClaimedOnce)
{
    auctions.Initialize();
    // The house needs 50 stars. Overwriting the drawn Stars below makes the sums exact: 45 + 4 =
    // 49 leaves it open, and 49 + 1 = 50 completes it.
    State().AuctionHoues[0].CollectedStars = 45;
    carStars = 2; // offer 1: 4 or 6 stars with the video
    SellAt(0);
    auctions.GetSellSession().Offers[1].Stars = 4;
    ASSERT_TRUE(Accept(1)->Success);
    EXPECT_FALSE(State().AuctionHoues[0].HouseCompleted) << "49 of 50";
    EXPECT_EQ(State().CurrentActionHouse, 0);
    EXPECT_FALSE(auctions.IsRewardAvailable());

    // The first sale closed its session, so a new parked car is needed for the second.
    SellAt(0);
    auctions.GetSellSession().Offers[1].Stars = 1;
    ASSERT_TRUE(Accept(1)->Success);
    EXPECT_TRUE(State().AuctionHoues[0].HouseCompleted);
    // Completion moves the ladder on by one. Level is the index plus one, hence 2, and the same
    // index unlocks house 1.
    EXPECT_EQ(State().CurrentActionHouse, 1);
    EXPECT_EQ(State().Level(), 2);
    EXPECT_TRUE(auctions.IsUnlocked(House(1)));
    EXPECT_TRUE(Reported("AuctionHouse_Completed_0"));
    EXPECT_TRUE(auctions.IsRewardAvailable());
    // Popping hands over the reward and clears it in one step, so a second pop returns null and
    // the reward cannot be claimed twice.
    const auto reward = auctions.PopReward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Payouts[0].Gold, 1000);
    EXPECT_FALSE(auctions.IsRewardAvailable());
    EXPECT_EQ(auctions.PopReward(), nullptr);

    // A completed house keeps counting and never completes again; the last house stays last.
    SellAt(0);
    ASSERT_TRUE(Accept(0)->Success);
    EXPECT_EQ(State().CurrentActionHouse, 1);
    // Placed on the last house, one star short, so any offer with at least one star completes it.
    // The index must stay at 2, as there is no fourth house to point to.
    State().CurrentActionHouse = 2;
    State().AuctionHoues[2].CollectedStars = 49;
    SellAt(2);
    ASSERT_TRUE(Accept(0)->Success);
    EXPECT_TRUE(State().AuctionHoues[2].HouseCompleted);
    EXPECT_EQ(State().CurrentActionHouse, 2);
    EXPECT_TRUE(Reported("AuctionHouse_Completed_2"));
}

TEST_F(AuctionsSystemTest, ComputerPlayersFallEvenlyAndThePlayerRanksAmongThem)
{
    auctions.Initialize();
    // Asking for 100 places when 21 exist returns the full list, including the local player, who
    // is filtered out below.
    const std::vector<AuctionHousePlayer> all = auctions.GetAuctionHousePlayers(House(0), 100, 0);
    std::vector<int> scores;
    for (const auto& p : all)
        if (!p.IsLocalPlayer) scores.push_back(p.Score);
    // Twenty scores, 2 or 3 apart, from 49 down to 3. The top one stays below the 50 stars of the
    // house, so a player who completes it ranks first.
    EXPECT_EQ(scores, (std::vector<int>{49, 46, 44, 41, 39, 37, 34, 32, 29, 27, 25, 22, 20, 17, 15, 13, 10, 8, 5, 3}));
    // The position is one plus the number of computer players with at least the same score, so a
    // tie goes to the computer player. A score of 3 ties with the last and gives 21, 4 passes it
    // and gives 20, and 49 ties with the first and gives 2.
    for (const auto& [score, position] : {std::pair{0, 21}, {3, 21}, {4, 20}, {49, 2}, {50, 1}})
        EXPECT_EQ(auctions.GetPlayerPositionInLeaderboards(House(0), score), position) << score;
    State().AuctionHoues[0].CollectedStars = 30;
    // Eight computer players have more than 30 stars, from 49 down to 32, so the player is ninth.
    EXPECT_EQ(auctions.GetPlayerPositionInCurrentLeaderboard(), 9);

    struct Window {
        int score;
        std::vector<int> positions;
        int player; // index of the player in the window
    };
    // Six places are shown around the player, with three above and two below where possible. At
    // either end the window shifts instead of shrinking: score 50 shows places 1 to 6, and score 0
    // shows 16 to 21.
    const Window windows[] = {
        {28, {7, 8, 9, 10, 11, 12}, 3}, // position 10
        {50, {1, 2, 3, 4, 5, 6}, 0},
        {0, {16, 17, 18, 19, 20, 21}, 5},
    };
    for (const Window& w : windows) {
        const auto shown = auctions.GetAuctionHousePlayers(House(0), 6, w.score);
        std::vector<int> positions;
        for (const auto& p : shown) positions.push_back(p.LeaderboardsPosition);
        EXPECT_EQ(positions, w.positions) << w.score;
        ASSERT_EQ(shown.size(), 6u);
        EXPECT_TRUE(shown[static_cast<std::size_t>(w.player)].IsLocalPlayer) << w.score;
        EXPECT_EQ(shown[static_cast<std::size_t>(w.player)].Score, w.score);
        EXPECT_EQ(shown[static_cast<std::size_t>(w.player)].Name, Localization::LocalizationSystem::Get("player_name"));
        // The player's entry carries an empty GUID.
        EXPECT_TRUE(shown[static_cast<std::size_t>(w.player)].Guid.IsEmpty());
    }
    // Below the player the computer players show one place lower than cached.
    const auto around = auctions.GetAuctionHousePlayers(House(0), 6, 28);
    EXPECT_EQ(around[4].Score, 27) << "cached tenth, shown eleventh";
}

TEST_F(AuctionsSystemTest, RankingsAreSeededByTheHouseAndLeaveTheGlobalSequenceAlone)
{
    auctions.Initialize();
    // Leaves out the local player, whose name comes from localization and not from the seed.
    auto namesOf = [](const std::vector<AuctionHousePlayer>& players) {
        std::vector<std::string> n;
        for (const auto& p : players)
            if (!p.IsLocalPlayer) n.push_back(p.Name);
        return n;
    };
    // The global generator gets a known state so that the comparison after the call proves it was
    // put back or not touched. Otherwise opening a ranking would change later random draws
    // elsewhere.
    Engine::Random::InitState(7);
    const auto before = Engine::Random::GetState();
    const auto first = namesOf(auctions.GetAuctionHousePlayers(House(0), 100, 0));
    EXPECT_EQ(Engine::Random::GetState(), before);
    // Another run of the game over the same save draws the same names.
    AuctionsSystem again;
    AuctionsSystem::Collaborators c;
    c.Persistent = &world.Persistent;
    c.Houses = &registry;
    c.Names = &names;
    again.Construct(c);
    EXPECT_EQ(namesOf(again.GetAuctionHousePlayers(House(0), 100, 0)), first);
    EXPECT_NE(namesOf(auctions.GetAuctionHousePlayers(House(1), 100, 0)), first);
    // Five names and one empty line serve 20 players, so repeats are unavoidable and an empty name
    // is a possible draw.
    for (const auto& name : first) EXPECT_TRUE(name == "Ana" || name == "Bo" || name == "Cy" || name == "Dee" || name == "Ed" || name.empty());

    AuctionsHousesRegistry::Settings empty;
    // The last value is the number of virtual players. With none, a window of six shrinks to the
    // player alone, in first place.
    empty.Houses.push_back({HouseGuids[0], "Empty", 15, 50, {}, 0});
    const AuctionsHousesRegistry lonely(empty);
    c.Houses = &lonely;
    AuctionsSystem fresh; // the other one keeps the players it generated
    fresh.Construct(c);
    const auto alone = fresh.GetAuctionHousePlayers(House(0), 6, 0);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_TRUE(alone[0].IsLocalPlayer);
    EXPECT_EQ(alone[0].LeaderboardsPosition, 1);
}

TEST(AuctionsData, NamesAreTheLinesAndSprayBonusesFollowTheRarity)
{
    const FakeNamesGenerator names("Ana\n\nBo\n");
    // Blank lines are kept as empty names, and the final newline adds one more.
    EXPECT_EQ(names.Names(), (std::vector<std::string>{"Ana", "", "Bo", ""}));
    const PrepareCarSettings sprays;
    EXPECT_EQ(sprays.GetBonus(Cars::ERarity::Common), 1);
    EXPECT_EQ(sprays.GetBonus(Cars::ERarity::Rare), 2);
    EXPECT_EQ(sprays.GetBonus(Cars::ERarity::Legendary), 3);
    // One past the last rarity: a value outside the enum throws instead of getting a default
    // bonus.
    EXPECT_THROW(sprays.GetBonus(static_cast<Cars::ERarity>(3)), Engine::ArgumentOutOfRangeException);
}

} // namespace
