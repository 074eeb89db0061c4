/*
 * Builds a parking system on the save, wallet and bus of a test world, ready to use once
 * constructed. The rig keeps pointers into that world, so the world has to outlive it.
 */
#pragma once
// The real parking over a career test world: one starting slot, no delivery popups.
#include "career/jobs/GameJobRewardsResolver.h"
#include "career/parking/GameJobDeliveryRewardClaimer.h"
#include "career/parking/GameJobDeliverySettings.h"
#include "career/parking/ParkingSettings.h"
#include "career/parking/ParkingState.h"
#include "career/parking/ParkingSystem.h"
#include "tests/career/CareerTestWorld.h"

namespace CareerTesting {

struct ParkingRig {
    explicit ParkingRig(CareerTestWorld& world)
    {
        // The claimer is made ready before the parking system receives its address.
        claimer.Construct(resolver, world.Wallet, {});
        Career::ParkingSystem::Collaborators c;
        c.Persistent = &world.Persistent;
        c.Settings = &settings;
        c.Wallet = &world.Wallet;
        c.SignalBus = &world.Bus;
        c.Claimer = &claimer;
        c.DeliverySettings = &delivery;
        parking.Construct(c);
        // A new, validated state goes into the save before Initialize, replacing any parking the
        // world already had.
        world.Persistent.State->Parking = std::make_shared<Career::ParkingState>();
        world.Persistent.State->Parking->Validate();
        parking.Initialize();
    }

    Career::ParkingSettings settings;
    Career::GameJobDeliverySettings delivery;
    Career::GameJobRewardsResolver resolver;
    Career::GameJobDeliveryRewardClaimer claimer;
    Career::ParkingSystem parking;
};

} // namespace CareerTesting
