/*
 * Runs the tool-set rules of ToolsSystem on an in-memory save, with a real wallet, level system
 * and signal bus. A test sets the player level and gold, then asks or upgrades, and compares the
 * answer with the save, the remaining gold and the signals gathered by the fixture. Queries can
 * themselves unlock a set once the player level allows it, so the level has to be set before the
 * first query. The last two tests leave the fixture aside and read the settings alone, first the
 * authored test sets and then the shipped asset.
 */
#include "detailing/tools/ToolsSystem.h"

#include "career/levels/LevelSystem.h"
#include "career/wallet/WalletService.h"
#include "core/signals/GameSignals.h"
#include "detailing/tools/ToolsSettings.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MemoryPersistentManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Detailing::Tools;
using Core::Signals::ToolsSetUnlockedSignal;
using Core::Signals::ToolsSetUpgradedSignal;

// Speed is twice the range, so a lookup that picks the wrong stat type gives a visibly different
// number.
ToolsSetTier Tier(int level, int price, float range)
{
    return {level, price, {{EToolStatType::Range, range}, {EToolStatType::Speed, range * 2}}};
}

// Every set unlocks at level 10 and has one tier, except the ones below.
ToolsSettings::Settings TestSets()
{
    ToolsSettings::Settings settings;
    // Tier 0 unlocks at level 3 for free; tiers 1 and 2 cost 100 and 300. Levels and prices differ
    // from tier to tier, so a result shows which tier it was read from.
    settings.Sets.push_back({EToolsSet::PolishingSet, "polish", "", {Tier(3, 0, 1.0f), Tier(5, 100, 1.5f), Tier(7, 300, 2.0f)}});
    settings.Sets.push_back({EToolsSet::ExteriorCleaningSet, "ext", "", {Tier(1, 0, 1.0f), Tier(2, 50, 1.2f)}});
    // Has Speed but no Range, which makes it the subject for reading a missing stat.
    settings.Sets.push_back({EToolsSet::WheelCleaningSet, "wheel", "", {{4, 0, {{EToolStatType::Speed, 3.0f}}}}});
    settings.Sets.push_back({EToolsSet::GlassCleaningSet, "glass", "", {Tier(4, 0, 1.0f)}});
    for (auto set : {EToolsSet::InteriorCleaningSet, EToolsSet::TrashRemovalSet, EToolsSet::StainRemovalSet,
                     EToolsSet::WindowsReplacementSet})
        settings.Sets.push_back({set, "", "", {Tier(10, 0, 1.0f)}});
    return settings;
}

class ToolsSystemTest : public Engine::Testing::FrameDriver {
protected:
    ToolsSystemTest()
    {
        // The signals are declared before the subscriptions below and before a purchase can fire
        // them.
        bus.DeclareSignal<Core::Signals::CurrencyChangedSignal>();
        bus.DeclareSignal<Core::Signals::TransactionFailedSignal>();
        bus.DeclareSignal<ToolsSetUnlockedSignal>();
        bus.DeclareSignal<ToolsSetUpgradedSignal>();
        bus.Subscribe<ToolsSetUnlockedSignal>([this](const ToolsSetUnlockedSignal& s) { unlockedSignals.push_back(s.ToolsSet); });
        bus.Subscribe<ToolsSetUpgradedSignal>([this](const ToolsSetUpgradedSignal& s) { upgrades.push_back(s.NewLevel); });
        levels.Construct(persistent, bus, nullptr, nullptr);
        tools = Create("Tools")->AddComponent<ToolsSystem>();
        tools->Construct(persistent, levels, settings, wallet, bus, nullptr);
        // The exterior set is owned at tier 0 from the start, so the save holds one entry before a
        // test unlocks anything. It is written after Construct, and the queries still see it.
        persistent.State->Tools.ToolsSets = {{EToolsSet::ExteriorCleaningSet, 0}};
        SetLevel(1);
    }

    // Writes the save directly instead of going through LevelSystem, so the tools have to pick up
    // the new level when they are next asked.
    void SetLevel(int level) { persistent.State->LevelSaveData.Level = level; }
    void Own(EToolsSet set, int level) { persistent.State->Tools.ToolsSets.push_back({set, level}); }

    Engine::Testing::MemoryPersistentManager persistent;
    Engine::SignalBus bus;
    Career::WalletService wallet{persistent, bus};
    Career::LevelSystem levels{Career::LevelSystem::Settings{}};
    ToolsSettings settings{TestSets()};
    ToolsSystem* tools = nullptr;
    std::vector<EToolsSet> unlockedSignals;
    std::vector<int> upgrades;
};

TEST_F(ToolsSystemTest, LockedSetAnswersEveryQueryAsLocked)
{
    // One level short of the 3 that PolishingSet needs.
    SetLevel(2);
    EXPECT_EQ(tools->GetToolsSetLevel(EToolsSet::PolishingSet), -1);
    EXPECT_FALSE(tools->IsMaxLevel(EToolsSet::PolishingSet));
    EXPECT_EQ(tools->GetUpgradePrice(EToolsSet::PolishingSet), -1);
    EXPECT_EQ(tools->GetMinPlayerLevelToUpgrade(EToolsSet::PolishingSet), -1);
    EXPECT_EQ(tools->GetMinPlayerLevelToUnlock(EToolsSet::PolishingSet), 3);
    // A locked set still yields a stat, taken from tier 0 (range 1.0), and the fallback is logged.
    EXPECT_FLOAT_EQ(tools->GetStat(EToolsSet::PolishingSet, EToolStatType::Range), 1.0f);
    EXPECT_TRUE(log().Contains("PolishingSet is locked, returning first tier anyway!"));
    // For a locked set the next tier is tier 0, hence 1.0 and not the 1.5 of tier 1.
    ASSERT_TRUE(tools->GetNextLevelStats(EToolsSet::PolishingSet).has_value());
    EXPECT_FLOAT_EQ(tools->GetNextLevelStats(EToolsSet::PolishingSet)->at(0).Value, 1.0f);
    // With 1000 gold the price can't be the obstacle, so the Error comes from the lock, and the
    // gold must stay untouched.
    wallet.GiveGold(1000);
    EXPECT_EQ(tools->Upgrade(EToolsSet::PolishingSet), EToolsSetUpgradeResult::Error);
    EXPECT_EQ(wallet.Gold(), 1000);
    EXPECT_TRUE(unlockedSignals.empty());
    // The one entry is the exterior set from the fixture; none of the queries above added
    // PolishingSet.
    EXPECT_EQ(persistent.State->Tools.ToolsSets.size(), 1u);
}

TEST_F(ToolsSystemTest, ExactlyTheUnlockLevelUnlocksOnQueryOnce)
{
    // Equal to tier 0's level, so the comparison has to include the boundary.
    SetLevel(3);
    // The first IsUnlocked call adds the entry, fires the signal and marks the save dirty; the
    // second finds the set owned and does none of this. Comparing with the earlier count leaves
    // out what the setup may have marked.
    const int dirtyBefore = persistent.DirtyCount;
    EXPECT_TRUE(tools->IsUnlocked(EToolsSet::PolishingSet));
    EXPECT_TRUE(tools->IsUnlocked(EToolsSet::PolishingSet));
    EXPECT_EQ(unlockedSignals, (std::vector<EToolsSet>{EToolsSet::PolishingSet}));
    EXPECT_EQ(persistent.DirtyCount, dirtyBefore + 1);
    ASSERT_NE(tools->GetOwnedToolsSetInfo(EToolsSet::PolishingSet), nullptr);
    EXPECT_EQ(tools->GetOwnedToolsSetInfo(EToolsSet::PolishingSet)->Level, 0);
}

TEST_F(ToolsSystemTest, UpgradesNeedTheOwnedTiersLevelAndTheBoughtTiersPrice)
{
    SetLevel(3);
    wallet.GiveGold(400);
    // Nothing unlocked the set explicitly: at level 3 the price query already treats it as owned
    // at tier 0. It answers with the price of tier 1, while the level query below answers with the
    // level of tier 0.
    EXPECT_EQ(tools->GetUpgradePrice(EToolsSet::PolishingSet), 100);
    EXPECT_EQ(tools->GetMinPlayerLevelToUpgrade(EToolsSet::PolishingSet), 3);
    EXPECT_EQ(tools->Upgrade(EToolsSet::PolishingSet), EToolsSetUpgradeResult::Success);
    EXPECT_EQ(wallet.Gold(), 300);
    EXPECT_FLOAT_EQ(tools->GetStat(EToolsSet::PolishingSet, EToolStatType::Range), 1.5f);
    // From tier 1 the level of tier 1 (5) is needed; the gold is tier 2's price.
    EXPECT_EQ(tools->Upgrade(EToolsSet::PolishingSet), EToolsSetUpgradeResult::PlayerLevelTooLow);
    // The 300 gold left is exactly tier 2's price, so the player level was the one thing in the
    // way, and the refused attempt cost nothing.
    SetLevel(5);
    EXPECT_EQ(tools->Upgrade(EToolsSet::PolishingSet), EToolsSetUpgradeResult::Success);
    EXPECT_EQ(wallet.Gold(), 0); // exactly the price
    EXPECT_EQ(upgrades, (std::vector<int>{1, 2}));
    // The last tier.
    EXPECT_TRUE(tools->IsMaxLevel(EToolsSet::PolishingSet));
    EXPECT_EQ(tools->GetUpgradePrice(EToolsSet::PolishingSet), -1);
    EXPECT_FALSE(tools->GetNextLevelStats(EToolsSet::PolishingSet).has_value());
    // The wallet is empty, yet the answer is Error and not NotEnoughCurrency: being at the last
    // tier is decided before the gold matters.
    EXPECT_EQ(tools->Upgrade(EToolsSet::PolishingSet), EToolsSetUpgradeResult::Error);
}

TEST_F(ToolsSystemTest, NotEnoughGoldChangesNothing)
{
    // One short of the 50 that exterior tier 1 costs. At player level 1 the other sets are still
    // locked, so this set alone decides CanUpgradeAnyToolset.
    wallet.GiveGold(49);
    EXPECT_FALSE(tools->CanUpgradeAnyToolset());
    EXPECT_EQ(tools->Upgrade(EToolsSet::ExteriorCleaningSet), EToolsSetUpgradeResult::NotEnoughCurrency);
    EXPECT_EQ(tools->GetToolsSetLevel(EToolsSet::ExteriorCleaningSet), 0);
    EXPECT_TRUE(upgrades.empty());
    wallet.GiveGold(1);
    EXPECT_TRUE(tools->CanUpgradeAnyToolset());
}

TEST_F(ToolsSystemTest, SingleTierSetIsAtItsLastTierWhenUnlockedAndMissingStatReadsOne)
{
    SetLevel(4);
    // Its single tier has index 0, which is also the last index. A locked set would answer false
    // here, so level 4 is needed first.
    EXPECT_TRUE(tools->IsMaxLevel(EToolsSet::WheelCleaningSet));
    EXPECT_FLOAT_EQ(tools->GetStat(EToolsSet::WheelCleaningSet, EToolStatType::Speed), 3.0f);
    // The 1.0 is the default for a stat the tier lacks, not authored data, and the miss is logged
    // as an error.
    EXPECT_FLOAT_EQ(tools->GetStat(EToolsSet::WheelCleaningSet, EToolStatType::Range), 1.0f);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "Couldn't find tool stat for WheelCleaningSet of type Range, returning default value: 1"));
}

TEST_F(ToolsSystemTest, SweepUnlocksInAuthoredOrder)
{
    // Level 4 covers the unlock levels 3, 4 and 4 of the three expected sets. The exterior set
    // qualifies too but is already owned, so it isn't reported.
    SetLevel(4);
    std::vector<EToolsSet> unlocked;
    EXPECT_TRUE(tools->TryToUnlockToolsSets(unlocked));
    EXPECT_EQ(unlocked, (std::vector<EToolsSet>{EToolsSet::PolishingSet, EToolsSet::WheelCleaningSet,
                                                EToolsSet::GlassCleaningSet}));
    EXPECT_EQ(unlockedSignals, unlocked);
    // The vector still holds three sets from the first sweep, so finding it empty afterwards shows
    // that the call clears it before collecting.
    EXPECT_FALSE(tools->TryToUnlockToolsSets(unlocked));
    EXPECT_TRUE(unlocked.empty());
    EXPECT_FALSE(tools->IsAllUnlocked());
    // The four remaining sets have unlock level 10.
    SetLevel(10);
    tools->TryToUnlockToolsSets(unlocked);
    EXPECT_TRUE(tools->IsAllUnlocked());
}

TEST(ToolsSettings, FixedStageMapAndSummary)
{
    ToolsSettings settings{TestSets()};
    using Career::EGameJobStage;
    EXPECT_EQ(settings.GetTasks(EToolsSet::ExteriorCleaningSet),
              (std::vector<EGameJobStage>{EGameJobStage::ExteriorFoam, EGameJobStage::PressureWasher,
                                          EGameJobStage::WipeWaterExterior}));
    EXPECT_EQ(settings.GetTasks(EToolsSet::TrashRemovalSet),
              (std::vector<EGameJobStage>{EGameJobStage::CollectTrash, EGameJobStage::InteriorVacuum}));
    const std::string summary = settings.Summary();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The exterior set comes first although TestSets adds PolishingSet before it: the summary
    // doesn't follow the authored order, unlike the unlock sweep.
    EXPECT_EQ(summary.rfind("-- TOOLS SUMMARY --\n[0] ExteriorCleaningSet\n    MinPlayerLevel: 1\n    TIERS\n        Tier 0\n"
                            "            Player Level: 1\n            Upgrade Price: 0\n            Stats\n"
                            "                Range: 1\n",
                            0),
              0u);
    EXPECT_NE(summary.find("[1] PolishingSet"), std::string::npos);
    // Without authored sets there is no entry to return, and the lookup throws instead of making
    // one up.
    EXPECT_THROW(ToolsSettings{}.GetInfo(EToolsSet::PolishingSet), Engine::InvalidOperationException);
}

TEST(ToolsSettings, ShippedAssetHasEverySetWithTiers)
{
    Engine::LogCapture log;
    const ToolsSettings shipped = ToolsSettings::Load();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    // GetInfo throws for a set that has no entry, so the loop catches a missing set as well as one
    // without tiers.
    for (int value = 0; value < ToolsSetCount; ++value)
        EXPECT_FALSE(shipped.GetInfo(static_cast<EToolsSet>(value)).Tiers.empty());
    EXPECT_EQ(shipped.GetInfo(EToolsSet::ExteriorCleaningSet).Tiers[0].PlayerLevel, 1);
}

} // namespace
