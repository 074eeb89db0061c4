/*
 * Checks the garage price tables, the garage catalogue and the manager that unlocks and upgrades
 * garages in the player's save. The manager tests run against an in-memory save, a fake wallet and
 * a real signal bus, so each purchase can be followed through its result code, the gold charged,
 * the saved level and the signal sent. Refusals matter as much as purchases here: they must leave
 * wallet, save and signals as they were. The small catalogue built in SetUp has one garage with
 * default tables, one with a price and level demand, and one with negative prices.
 */
#include "career/garages/GaragesCollection.h"
#include "career/garages/OwnedGaragesManager.h"
#include "career/wallet/IWalletService.h"
#include "core/signals/GarageSignals.h"
#include "engine/assets/TextResources.h"
#include "engine/signals/SignalBus.h"
#include "tests/support/MemoryPersistentManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Career::ETransactionResult;
using Career::GarageInfo;

// One level with the answers expected of the three lookups; -1 stands for no price or no level
// demand, while a missing bonus is 0.
struct AccessorCase {
    const char* Name;
    int Level;
    int UpgradePrice;
    int MinPlayerLevel;
    int Bonus;
};

TEST(GarageInfoTest, AccessorsBoundCheckEachTableSeparately)
{
    const GarageInfo garage; // fresh asset defaults: 6 prices, 5 levels, 5 bonuses
    // Prices and player levels are indexed by the garage level itself, bonuses by level minus one.
    // At level 5 the price table still has its sixth entry, 30, but the five-entry player level
    // table has run out and gives -1. Bonuses past the end keep the last value, 40, instead of
    // dropping to none.
    const AccessorCase cases[] = {
        {"below range", -1, -1, -1, 0}, {"purchase", 0, 0, 0, 0}, {"level 1", 1, 10, 2, 5},
        {"level 4", 4, 25, 5, 30},      {"level 5", 5, 30, -1, 40}, {"max level", 6, -1, -1, 40},
        {"past tables", 9, -1, -1, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(garage.GetUpgradePrice(c.Level), c.UpgradePrice);
        EXPECT_EQ(garage.GetMinPlayerLevelToUpgrade(c.Level), c.MinPlayerLevel);
        EXPECT_EQ(garage.GetBonusPercentage(c.Level), c.Bonus);
    }
    EXPECT_EQ(garage.MaxGarageLevel(), 6);
    EXPECT_EQ(garage.Price(), 0);
    EXPECT_EQ(garage.MinPlayerLevelToUnlock(), 0);
}

TEST(GarageInfoTest, EmptyTablesGiveNoPriceAndNoBonus)
{
    GarageInfo garage;
    garage.Prices.clear();
    garage.PlayerLevelRequired.clear();
    garage.GoldBonuses.clear();
    EXPECT_EQ(garage.Price(), -1);
    EXPECT_EQ(garage.MinPlayerLevelToUnlock(), -1);
    EXPECT_EQ(garage.GetBonusPercentage(3), 0);
}

TEST(GaragesCollectionTest, AuthoredCatalogueHoldsTheNamedGarages)
{
    const auto collection = Career::GaragesCollection::Load();
    // Asserted, not expected, because the lines below dereference both entries.
    ASSERT_NE(collection.Get("garage_gaming"), nullptr);
    ASSERT_NE(collection.Get("garage_vexmor"), nullptr);
    EXPECT_EQ(collection.Get("garage_vexmor")->GarageType, GarageInfo::EGarageType::Vexmor);
    // Compares pointers: both lookups must lead to the same catalogue entry, not to an equal copy.
    EXPECT_EQ(collection.GetByContractsPageId(collection.Get("garage_gaming")->ContractsPageDefinition),
              collection.Get("garage_gaming"));
    EXPECT_EQ(collection.Get("nope"), nullptr);
    EXPECT_EQ(collection.GetByContractsPageId("nope"), nullptr);
}

TEST(GaragesCollectionTest, BrokenResourceGivesEmptyCatalogue)
{
    Engine::TextResources::Override(Career::GaragesCollection::ResourceName, std::string("{ not json"));
    // An expectation, so that a failure here still reaches ClearOverrides and the broken text does
    // not leak into later tests.
    EXPECT_TRUE(Career::GaragesCollection::Load().Garages.empty());
    Engine::TextResources::ClearOverrides();
}

// Wallet that records the total charged, which lets a test tell a refused purchase from one that
// was paid.
class FakeWallet final : public Career::IWalletService {
public:
    int GoldBalance = 0;
    int Charged = 0;
    int Gold() const override { return GoldBalance; }
    int Premium() const override { return 0; }
    bool MakeTransaction(int gold, int premium) override
    {
        // A refusal changes neither field. A negative gold amount would pass this check and raise
        // the balance (-5 on 100 gives 105), so a manager that let a negative price through would
        // show up in the totals.
        if (gold > GoldBalance || premium > 0) return false;
        GoldBalance -= gold;
        Charged += gold;
        return true;
    }
    int GiveGold(int amount) override { return GoldBalance += amount > 0 ? amount : 0; }
    int GivePremium(int) override { return 0; }
    void Give(Career::PriceInfo) override {}
};

class OwnedGaragesManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GarageInfo first;
        first.Id = "first";
        GarageInfo second;
        second.Id = "second";
        // Entry 0 is the unlock price, 40; the entries after it are paid for upgrades. Unlocking
        // also needs player level 3, the first entry of the next table.
        second.Prices = {40, 10, 15, 20, 25, 30};
        second.PlayerLevelRequired = {3, 4};
        GarageInfo broken; // authored with a negative price
        broken.Id = "broken";
        broken.Prices = {-5, -1};
        broken.PlayerLevelRequired = {0, 0};
        _collection.Garages = {first, second, broken};
        _bus.DeclareSignal<Garage::Signals::GarageUnlockedSignal>();
        _bus.DeclareSignal<Garage::Signals::GarageUpgradedSignal>();
        _unlockedSub = _bus.Subscribe<Garage::Signals::GarageUnlockedSignal>(
            [this](const Garage::Signals::GarageUnlockedSignal& s) { Unlocked.push_back(s.GarageId); });
        _upgradedSub = _bus.Subscribe<Garage::Signals::GarageUpgradedSignal>(
            [this](const Garage::Signals::GarageUpgradedSignal& s) { Upgrades.push_back({s.OldLevel, s.NewLevel}); });
        Persistent.State->Garages = std::make_shared<Career::GaragesState>();
        // The level is passed as a function, so a test can change PlayerLevel at any time without
        // constructing the manager again.
        Manager.Construct(_collection, Persistent, _bus, Wallet, [this] { return PlayerLevel; });
    }

    Engine::Testing::MemoryPersistentManager Persistent;
    FakeWallet Wallet;
    int PlayerLevel = 1;
    Career::OwnedGaragesManager Manager;
    std::vector<std::string> Unlocked;
    std::vector<std::pair<int, int>> Upgrades;

private:
    Career::GaragesCollection _collection;
    Engine::SignalBus _bus;
    Engine::Subscription _unlockedSub;
    Engine::Subscription _upgradedSub;
};

TEST_F(OwnedGaragesManagerTest, UnlockChecksRunInOrderAndFirstFailureDecides)
{
    EXPECT_EQ(Manager.UnlockGarage("unknown"), ETransactionResult::Error);
    // Too low a level wins over too little gold, and nothing is charged.
    EXPECT_EQ(Manager.UnlockGarage("second"), ETransactionResult::PlayerLevelTooLow);
    // Exactly the required level is enough, so the refusal moves on to the empty wallet.
    PlayerLevel = 3;
    EXPECT_EQ(Manager.UnlockGarage("second"), ETransactionResult::NotEnoughCurrency);
    EXPECT_EQ(Wallet.Charged, 0);
    Wallet.GoldBalance = 50;
    EXPECT_EQ(Manager.UnlockGarage("second"), ETransactionResult::Purchased);
    EXPECT_EQ(Wallet.Charged, 40);
    // Owned already: the 10 gold left are not touched.
    EXPECT_EQ(Manager.UnlockGarage("second"), ETransactionResult::Error);
    EXPECT_EQ(Wallet.Charged, 40);
    ASSERT_NE(Manager.TryGetOwnedGarage("second"), nullptr);
    EXPECT_EQ(Manager.TryGetOwnedGarage("second")->Level, 1);
    EXPECT_EQ(Unlocked, std::vector<std::string>{"second"});
    EXPECT_EQ(Persistent.State->Garages->SelectedGarageIndex, 0);
}

TEST_F(OwnedGaragesManagerTest, ForceUnlockAddsOnceWithoutMissingListOrSignalTwice)
{
    // A save may lack the list altogether; the first unlock has to create it.
    Persistent.State->Garages->OwnedGarages.reset();
    EXPECT_TRUE(Manager.ForceUnlock("first"));
    EXPECT_FALSE(Manager.ForceUnlock("first"));
    EXPECT_EQ(Unlocked.size(), 1u);
    EXPECT_EQ(Manager.OwnedGaragesIds().ToVector(), std::vector<std::string>{"first"});
    EXPECT_TRUE(Manager.IsGarageOwned("first"));
    EXPECT_FALSE(Manager.IsGarageOwned("second"));
}

TEST_F(OwnedGaragesManagerTest, UpgradeChargesUntilMaxLevelIgnoringPlayerLevel)
{
    Manager.ForceUnlock("first");
    Wallet.GoldBalance = 1000;
    PlayerLevel = 0;
    // Five upgrades take level 1 to 6 and pay price entries 1 to 5. Level 6 equals the number of
    // prices, so the sixth attempt fails although 900 gold remain.
    for (int level = 1; level < 6; ++level) EXPECT_EQ(Manager.UpgradeSelectedGarage(), ETransactionResult::Purchased);
    EXPECT_EQ(Wallet.Charged, 10 + 15 + 20 + 25 + 30);
    EXPECT_EQ(Manager.TryGetSelectedGarage()->Level, 6);
    EXPECT_EQ(Upgrades.back(), (std::pair<int, int>{5, 6}));
    EXPECT_EQ(Manager.UpgradeSelectedGarage(), ETransactionResult::Error);
    EXPECT_EQ(Wallet.Charged, 100);
}

TEST_F(OwnedGaragesManagerTest, UpgradeRefusalsChangeNothing)
{
    EXPECT_EQ(Manager.UpgradeSelectedGarage(), ETransactionResult::Error); // nothing owned
    Manager.ForceUnlock("first");
    EXPECT_EQ(Manager.UpgradeSelectedGarage(), ETransactionResult::NotEnoughCurrency);
    EXPECT_EQ(Manager.TryGetSelectedGarage()->Level, 1);
    Persistent.State->Garages->SelectedGarageIndex = 1; // past the end
    EXPECT_EQ(Manager.TryGetSelectedGarage(), nullptr);
    EXPECT_EQ(Manager.UpgradeSelectedGarage(), ETransactionResult::Error);
    // Index 1 now points at an entry of the list, but its id has no catalogue data, so the upgrade
    // fails for a different reason than before.
    Persistent.State->Garages->OwnedGarages->push_back({"removed_from_catalogue", 1});
    EXPECT_EQ(Manager.UpgradeSelectedGarage(), ETransactionResult::Error);
    EXPECT_TRUE(Upgrades.empty());
}

TEST_F(OwnedGaragesManagerTest, OwnedIdsAreALiveViewOfTheSave)
{
    // Taken while nothing is owned; the garages unlocked afterwards must appear in this same
    // object.
    const auto ids = Manager.OwnedGaragesIds();
    EXPECT_EQ(ids.begin(), ids.end());
    Manager.ForceUnlock("first");
    Manager.ForceUnlock("second");
    EXPECT_EQ(ids.ToVector(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(OwnedGaragesManagerTest, NegativePricesAreRefusedInsteadOfPayingThePlayer)
{
    Wallet.GoldBalance = 100;
    // 100 gold in the wallet rules out a shortage, so the -5 price itself causes the error.
    EXPECT_EQ(Manager.UnlockGarage("broken"), ETransactionResult::Error);
    EXPECT_FALSE(Manager.IsGarageOwned("broken"));
    Manager.ForceUnlock("broken");
    EXPECT_EQ(Manager.UpgradeSelectedGarage(), ETransactionResult::Error);
    EXPECT_EQ(Manager.TryGetOwnedGarage("broken")->Level, 1);
    // A broken save with a negative level upgrades nothing either.
    Manager.TryGetOwnedGarage("broken")->Level = -4;
    // Level -4 lies below the price table, whose lookup then answers -1, and that must not be
    // taken for a price.
    EXPECT_EQ(Manager.UpgradeSelectedGarage(), ETransactionResult::Error);
    EXPECT_EQ(Wallet.GoldBalance, 100);
    EXPECT_EQ(Wallet.Charged, 0);
}

TEST_F(OwnedGaragesManagerTest, SelectedGarageGoneFromTheCatalogueCannotBeUpgraded)
{
    Manager.ForceUnlock("retired");
    Wallet.GoldBalance = 100;
    EXPECT_EQ(Manager.UpgradeSelectedGarage(), ETransactionResult::Error);
    EXPECT_EQ(Wallet.Charged, 0);
}

} // namespace
