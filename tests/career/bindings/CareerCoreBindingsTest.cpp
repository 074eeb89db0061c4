/*
 * Starts the complete game composition and checks that the career systems are bound to each other
 * and to the shipped data. SetUp loads the project context and the main scene and steps one frame
 * so that the start-up work has run before a test looks at anything. The tests then act through
 * one resolved system and read the effect in another or in the save: a daily claim in the wallet
 * and the popup, a reward in the inventory, a saved level in a garage purchase. A binding to the
 * wrong instance would show as a missing effect.
 */
#include "career/daily/DailyRewardsSystem.h"
#include "career/inventory/CarPartsInventorySystem.h"
#include "career/inventory/ICarPartsCatalogue.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/jobs/GameJobRewardsResolver.h"
#include "career/jobs/GameJobsSystem.h"
#include "career/levels/LevelSystem.h"
#include "career/packs/PartsPackSystem.h"
#include "career/parking/GameJobDeliveryRewardClaimer.h"
#include "career/parking/GameJobDeliverySettings.h"
#include "career/parking/ParkingSettings.h"
#include "career/parking/ParkingState.h"
#include "career/parking/ParkingSystem.h"
#include "career/rewards/Reward.h"
#include "career/rewards/RewardSystem.h"
#include "career/rewards/RewardsCollection.h"
#include "career/rewards/RewardsLevelingSystem.h"
#include "core/haptics/VibrationsManager.h"
#include "core/installers/GameComposition.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/ui/UIManager.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

// Builds a fresh composition for each test, so gold, levels and inventory changed by one test do
// not reach the next.
class CareerCoreBindingsTest : public Engine::Testing::FrameDriver {
protected:
    void SetUp() override
    {
        game.StartProjectContext();
        game.LoadMainScene();
        main = game.mainContainer();
        Step(); // the initial state runs
    }

    // Looks the state up on each call instead of caching it, so tests read and write the object
    // the persistent manager holds at that moment.
    Persistent::GameState& Save() { return *main->Resolve<Persistent::IPersistentManager>()->GetInstance<Persistent::GameState>(); }

    Core::Installers::GameComposition game{world()};
    Engine::DiContainer* main = nullptr;
};

TEST_F(CareerCoreBindingsTest, MainSceneResolvesTheCareerCore)
{
    EXPECT_NE(main->Resolve<Career::GameJobsSystem>(), nullptr);
    EXPECT_NE(main->Resolve<Career::GameJobRewardsResolver>(), nullptr);
    EXPECT_NE(main->Resolve<Career::GameJobDeliveryRewardClaimer>(), nullptr);
    EXPECT_NE(main->Resolve<Career::RewardSystem>(), nullptr);
    EXPECT_NE(main->Resolve<Career::RewardsLevelingSystem>(), nullptr);
    // Beyond being bound, these objects must carry their shipped settings; values like these would
    // expose an object bound with empty defaults.
    EXPECT_EQ(main->Resolve<Career::PartsPackSystem>()->RarePackPremiumPrice(), 20);
    EXPECT_EQ(main->Resolve<Career::ParkingSettings>()->SlotsPrices.size(), 3u);
    EXPECT_GT(main->Resolve<Career::GameJobDeliverySettings>()->Free.DurationInSeconds, 0);
    EXPECT_NE(main->Resolve<Core::VibrationsManager>(), nullptr);
}

TEST_F(CareerCoreBindingsTest, NewSaveStartsWithTheStartingParkingSlots)
{
    const int starting = main->Resolve<Career::ParkingSettings>()->StartingSlots;
    ASSERT_NE(Save().Parking, nullptr);
    ASSERT_TRUE(Save().Parking->Slots.has_value());
    // The slots are compared with the setting rather than a fixed number, so the starting amount
    // can be retuned without touching this test.
    EXPECT_EQ(static_cast<int>(Save().Parking->Slots->size()), starting);
    EXPECT_TRUE(main->Resolve<Career::ParkingSystem>()->HasFreeSlot());
}

// Reward ids are plain strings in several settings, so a misspelt one would surface only when a
// player earns it. Daily rewards, level rewards and the pool used after the last level are all
// looked up here.
TEST_F(CareerCoreBindingsTest, EveryAuthoredRewardIdIsInTheCollection)
{
    const auto* rewards = main->Resolve<Career::RewardsCollection>();
    auto* daily = main->Resolve<Career::DailyRewardsSystem>();
    // Twenty days are asked for by index, and each of them must give an id that exists.
    for (int day = 0; day < 20; ++day) EXPECT_TRUE(rewards->Exists(daily->GetRewardForDay(day))) << "day " << day;
    for (const auto& level : main->Resolve<Career::LevelSystem>()->GetSettings().Levels)
        if (!level.DisableReward) {
            EXPECT_TRUE(rewards->Exists(level.RewardId)) << level.RewardId;
        }
    for (const auto& id : main->Resolve<Career::LevelSystem>()->GetSettings().LevelsCompletedRewardsPool)
        EXPECT_TRUE(rewards->Exists(id)) << id;
}

TEST_F(CareerCoreBindingsTest, DailyRewardIsPaidThroughTheRewardSystem)
{
    auto* daily = main->Resolve<Career::DailyRewardsSystem>();
    // Taken as an int before the claim; only the difference of 25 is checked, whatever gold a new
    // save starts with.
    const int goldBefore = Save().Wallet.Gold;
    // On the real clock: the first claim of a new save is open at once.
    ASSERT_TRUE(daily->Claim(0));
    EXPECT_EQ(Save().Wallet.Gold, goldBefore + 25);
    EXPECT_EQ(daily->CurrentDayIndex(), 1);
    // Its popup follows on the scene's reward popups.
    auto* ui = main->Resolve<UI::UIManager>();
    // The popup need not be visible when Claim returns, so the test runs on until it is, within a
    // limit that turns a missing popup into a failure.
    EXPECT_TRUE(RunUntil([&] { return ui->IsRewardPopupVisible(); }, 120));
}

TEST_F(CareerCoreBindingsTest, PartsComeFromTheShippedTuningCatalogue)
{
    auto* catalogue = main->Resolve<Career::ICarPartsCatalogue>();
    ASSERT_FALSE(catalogue->AllParts().empty());
    // A pack draws parts for the unlocked cars, and a car-part payout pays a catalogue part.
    const auto drawn = main->Resolve<Career::PartsPackSystem>()->DrawParts(Cars::ERarity::Common);
    ASSERT_FALSE(drawn.empty());
    for (const Career::CarPartEntry& part : drawn)
        EXPECT_TRUE(catalogue->Find(part.PartId).has_value()) << part.PartId;

    Career::Reward reward;
    reward.Id = "test_part";
    // The payout names no part, so the reward system has to choose one itself.
    Career::RewardPayout part;
    part.PayoutType = Career::ERewardPayoutType::CarPart;
    reward.Payouts = {part};
    main->Resolve<Career::RewardSystem>()->ClaimReward(std::make_shared<const Career::Reward>(reward));
    const auto& items = main->Resolve<Career::CarPartsInventorySystem>()->GetAllItems();
    // Exactly one item, although a pack was drawn above: DrawParts returns parts without adding
    // them to the inventory, and only the claimed payout is stored.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(catalogue->Find(items[0].ItemId).has_value());
}

TEST_F(CareerCoreBindingsTest, GarageUnlockReadsThePlayerLevel)
{
    auto* garages = main->Resolve<Career::OwnedGaragesManager>();
    // Plenty of gold, so the first refusal can come from the level alone.
    Save().Wallet.Gold = 100000;
    Save().LevelSaveData.Level = 3;
    // The harbour garage asks for a higher level than a new player has.
    EXPECT_EQ(garages->UnlockGarage("garage_harbor"), Career::ETransactionResult::PlayerLevelTooLow);
    // Written straight into the save, and the next call already honours it: the garages read the
    // level at each purchase and do not keep the one from start-up. The garage opens at exactly
    // level 4.
    Save().LevelSaveData.Level = 4;
    EXPECT_EQ(garages->UnlockGarage("garage_harbor"), Career::ETransactionResult::Purchased);
}

} // namespace
