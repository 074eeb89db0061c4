/*
 * Boots the whole game through GameComposition and checks that the shipped auction content can be
 * played from the start: houses, dealer cars, buyer names, prices and texts. SetUp brings up the
 * project context, then the main scene, then steps one frame; the test resolves systems from the
 * main container and compares them with each other and with the save they filled. House and name
 * checks are bounds and orderings, so content may grow without breaking them, while the listed
 * prices are exact.
 */
#include "career/auctions/AuctionsHousesRegistry.h"
#include "career/auctions/AuctionsState.h"
#include "career/auctions/AuctionsSystem.h"
#include "career/auctions/FakeNamesGenerator.h"
#include "career/auctions/PrepareCarSettings.h"
#include "career/auctions/ScriptableAuctionOffersGenerator.h"
#include "career/dealer/CarDealerSystem.h"
#include "career/jobs/GameJob.h"
#include "core/catalogues/CarsCollection.h"
#include "core/installers/GameComposition.h"
#include "core/localization/LocalizationSystem.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

class AuctionsContentTest : public Engine::Testing::FrameDriver {
protected:
    void SetUp() override
    {
        game.StartProjectContext();
        game.LoadMainScene();
        main = game.mainContainer();
        Step(); // the initial state initialises the systems
    }
    Persistent::GameState& Save() { return *main->Resolve<Persistent::IPersistentManager>()->GetInstance<Persistent::GameState>(); }

    Core::Installers::GameComposition game{world()};
    Engine::DiContainer* main = nullptr;
};

TEST_F(AuctionsContentTest, TheShippedLadderDealerAndBuyersPlay)
{
    const auto* houses = main->Resolve<Career::AuctionsHousesRegistry>();
    ASSERT_GE(houses->Count(), 3);
    // Both thresholds must rise strictly from house to house. Starting from 0 and -1, the first
    // house has to ask for at least one star but may ask for zero likes.
    int previousStars = 0;
    int previousLikes = -1;
    for (const auto& house : houses->Values()) {
        EXPECT_GT(house->StarsToCollect, previousStars) << house->DisplayName;
        EXPECT_GT(house->MinLikesToUnlock, previousLikes) << house->DisplayName;
        EXPECT_FALSE(house->Reward.Payouts.empty()) << house->DisplayName;
        EXPECT_GT(house->VirtualPlayersCount, 0) << house->DisplayName;
        previousStars = house->StarsToCollect;
        previousLikes = house->MinLikesToUnlock;
    }
    EXPECT_EQ(static_cast<int>(Save().Auctions->AuctionHoues.size()), houses->Count()) << "initialised at start";

    // The dealer drew one car of each tier at start.
    auto* dealer = main->Resolve<Career::CarDealerSystem>();
    const auto offers = dealer->GetAvailableGameJobs();
    ASSERT_EQ(offers.size(), 3u);
    const auto* cars = main->Resolve<Core::Catalogues::CarsCollection>();
    // Tiers are compared by position, so the offers must come back in the order 1, 2, 3, not
    // merely hold one of each.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cars->Get(offers[static_cast<std::size_t>(i)]->Car.Id)->Tier, i + 1);

    const auto& names = main->Resolve<Career::FakeNamesGenerator>()->Names();
    EXPECT_GE(names.size(), 20u);
    for (const auto& name : names) EXPECT_FALSE(name.empty());
    EXPECT_EQ(main->Resolve<Career::ScriptableAuctionOffersGenerator>()->GetSettings().GoldPerStar, 1000);
    EXPECT_EQ(main->Resolve<Career::PrepareCarSettings>()->PremiumPrice, 25);
    EXPECT_EQ(Localization::LocalizationSystem::Get("player_name", "English"), "You");

    auto* auctions = main->Resolve<Career::AuctionsSystem>();
    const auto ranking = auctions->GetAuctionHousePlayers(houses->Get(0)->Guid(), 6, 0);
    EXPECT_EQ(ranking.size(), 6u);
    // Nothing has been sold yet, so the player stands behind all virtual players: with 20 of them,
    // in place 21.
    EXPECT_EQ(auctions->GetPlayerPositionInCurrentLeaderboard(), houses->Get(0)->VirtualPlayersCount + 1);
}

} // namespace
