/*
 * Tests GameSubState, which reaches one part of the save through a member pointer, makes that part
 * when it is missing and validates each object the first time it meets it. The tests change
 * persistent.State directly and watch what the next Get returns.
 */
#include "core/save/GameState.h"
#include "core/save/GameSubState.h"
#include "tests/support/MemoryPersistentManager.h"

#include <gtest/gtest.h>

#include <memory>

using Persistent::GameState;
using Persistent::GameSubState;

namespace {

struct GameSubStateTest : ::testing::Test {
    Engine::Testing::MemoryPersistentManager persistent;
    GameSubState<Career::ParkingState> parking;
    GameSubState<Career::PopularityState> popularity;
};

} // namespace

TEST_F(GameSubStateTest, MissingSubStateIsMadeIntoTheSaveAndValidated)
{
    Career::ParkingState& state = parking.Get(persistent, &GameState::Parking);
    // Comparing addresses shows that Get hands out the object held by the save, so changes made
    // through the reference end up in it.
    EXPECT_EQ(persistent.State->Parking.get(), &state);
    EXPECT_TRUE(state.Slots.has_value());
    EXPECT_TRUE(state.DeliverySlots.has_value());
    const Career::PopularityState* made = &popularity.Get(persistent, &GameState::PopularityState);
    EXPECT_EQ(made, persistent.State->PopularityState.get());
}

// Validation repairs what was read; it does not run again on every access.
TEST_F(GameSubStateTest, EachSubStateObjectIsValidatedOnce)
{
    persistent.State->Parking = std::make_shared<Career::ParkingState>();
    EXPECT_TRUE(parking.Get(persistent, &GameState::Parking).Slots.has_value());

    // Damages an object that was already validated; the list staying absent proves that Get did
    // not validate it again.
    persistent.State->Parking->Slots.reset();
    EXPECT_FALSE(parking.Get(persistent, &GameState::Parking).Slots.has_value());

    // A replaced sub-state (a new save) is another object: validated when first reached.
    persistent.State->Parking = std::make_shared<Career::ParkingState>();
    EXPECT_TRUE(parking.Get(persistent, &GameState::Parking).Slots.has_value());
}
