/*
 * Checks the stock of car parts kept in the player's save: adding, consuming and asking whether a
 * part fits a car. The inventory writes to an in-memory save and looks parts up in a small
 * catalogue held by the test. Some tests go through the inventory's own methods only, while others
 * edit the saved lines directly to set up states that adding would not produce, such as two lines
 * of one id.
 */
#include "career/inventory/CarPartsInventoryState.h"
#include "career/inventory/CarPartsInventorySystem.h"
#include "career/inventory/ICarPartsCatalogue.h"
#include "tests/support/MemoryPersistentManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Career::CarPartHolder;

constexpr int Hood = 3;
constexpr int Spoiler = 4;

class TableCatalogue final : public Career::ICarPartsCatalogue {
public:
    // The transparent comparator lets Find search with a string_view without building a string
    // first.
    std::map<std::string, Career::CarPartFit, std::less<>> Parts;
    std::optional<Career::CarPartFit> Find(std::string_view partId) const override
    {
        const auto it = Parts.find(partId);
        if (it == Parts.end()) return std::nullopt;
        return it->second;
    }
    // Returned by reference, so the empty list has to be a member and not a local.
    const std::vector<Career::CarPartEntry>& AllParts() const override { return _none; }

private:
    std::vector<Career::CarPartEntry> _none;
};

class CarPartsInventorySystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Catalogue.Parts = {{"hood_any", {Hood, ""}}, {"hood_rx", {Hood, "car_rx"}}, {"spoiler_rx", {Spoiler, "car_rx"}}};
        Inventory.Construct(Persistent, &Catalogue);
    }

    // Dereferences the saved list unchecked; the test using it adds an item first so that the list
    // exists.
    std::vector<CarPartHolder>& Lines() { return *Persistent.State->CarPartsInventory->Items; }

    Engine::Testing::MemoryPersistentManager Persistent;
    TableCatalogue Catalogue;
    Career::CarPartsInventorySystem Inventory;
};

TEST_F(CarPartsInventorySystemTest, AddingMergesIntoOneLineAndConsumingAllRemovesIt)
{
    Inventory.AddItem("hood_rx", 1);
    Inventory.AddItem("spoiler_rx", 1);
    Inventory.AddItem("hood_rx", 1);
    ASSERT_EQ(Inventory.GetAllItems().size(), 2u);
    EXPECT_EQ(Inventory.GetItemAmount("hood_rx"), 2);
    EXPECT_TRUE(Inventory.Consume("hood_rx", 2));
    EXPECT_EQ(Inventory.GetItemAmount("hood_rx"), 0);
    ASSERT_EQ(Inventory.GetAllItems().size(), 1u);
    EXPECT_EQ(Inventory.GetAllItems()[0].ItemId, "spoiler_rx");
}

TEST_F(CarPartsInventorySystemTest, RefusedChangesLeaveStockAlone)
{
    Inventory.AddItem("hood_rx", 0);
    Inventory.AddItem("hood_rx", -2);
    EXPECT_TRUE(Inventory.GetAllItems().empty());
    // Refused additions must not mark the save as changed either.
    EXPECT_EQ(Persistent.DirtyCount, 0);
    Inventory.AddItem("hood_rx", 1);
    EXPECT_FALSE(Inventory.Consume("hood_rx", 2));
    EXPECT_FALSE(Inventory.Consume("never_added", 1));
    // Fewer than zero would add stock.
    EXPECT_FALSE(Inventory.Consume("hood_rx", -3));
    EXPECT_EQ(Inventory.GetItemAmount("hood_rx"), 1);
    EXPECT_EQ(Inventory.GetItemAmount("never_added"), 0);
}

TEST_F(CarPartsInventorySystemTest, ConsumingZeroNeedsALineOfTheIdAndLeavesIt)
{
    EXPECT_FALSE(Inventory.Consume("hood_rx", 0));
    Inventory.AddItem("hood_rx", 1);
    EXPECT_TRUE(Inventory.Consume("hood_rx", 0));
    EXPECT_EQ(Inventory.GetAllItems(), (std::vector<CarPartHolder>{{"hood_rx", 1}}));
}

TEST_F(CarPartsInventorySystemTest, ConsumeTakesFromTheLastLineThatHoldsEnoughNeverSumming)
{
    // A save may hold split lines of one id; they are never added up.
    Inventory.AddItem("other", 1);
    Lines() = {{"hood_rx", 3}, {"other", 1}, {"hood_rx", 1}};
    // The two lines hold 3 + 1 = 4 together, but no single line has 4.
    EXPECT_FALSE(Inventory.Consume("hood_rx", 4));
    EXPECT_TRUE(Inventory.Consume("hood_rx", 1)); // the last line, which then goes
    EXPECT_EQ(Lines(), (std::vector<CarPartHolder>{{"hood_rx", 3}, {"other", 1}}));
    // Two taken from the line of 3 leave 1, so the line stays.
    EXPECT_TRUE(Inventory.Consume("hood_rx", 2)); // the first line, the only one with enough
    EXPECT_EQ(Lines()[0].Amount, 1);
}

TEST_F(CarPartsInventorySystemTest, PartsForCarTable)
{
    struct Case {
        const char* Owned;
        const char* CarId;
        int Category;
        bool Expected;
    };
    // An empty car id in the question accepts a part made for a particular car, but a part with no
    // car in the catalogue is not offered to a named one. Category must match in every case, and a
    // part unknown to the catalogue never fits.
    const Case cases[] = {
        {"hood_any", "", Hood, true},        {"hood_any", "car_rx", Hood, false}, {"hood_rx", "car_rx", Hood, true},
        {"hood_rx", "car_zz", Hood, false},  {"hood_rx", "", Hood, true},         {"spoiler_rx", "car_rx", Hood, false},
        {"not_in_catalogue", "", Hood, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Owned) + " for '" + c.CarId + "'");
        // Dropping the inventory keeps parts from earlier rows out of the answer, and makes
        // AddItem build it anew.
        Persistent.State->CarPartsInventory.reset();
        Inventory.AddItem(c.Owned, 1);
        EXPECT_EQ(Inventory.HasPartsForCar(c.CarId, c.Category), c.Expected);
    }
}

} // namespace
