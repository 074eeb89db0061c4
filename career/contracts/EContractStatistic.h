/*
 * Numbers the countable statistics from 0 to 22 without gaps, because EContractStatisticUtil uses
 * the value as an index into its key table. A new entry needs the next number, a key there and a
 * higher ContractStatisticCount.
 */
#pragma once
// What contracts count.

namespace Career {

enum class EContractStatistic {
    Orders = 0,
    CleanLights = 1,
    CleanMirrors = 2,
    CleanInteriorElements = 3,
    CleanMats = 4,
    CleanSeats = 5,
    CleanWheels = 6,
    CleanWindows = 7,
    CollectTrash = 8,
    ApplyFoamOnCar = 9,
    AssembleInteriorElements = 10,
    DisassembleInteriorElements = 11,
    VacuumInterior = 12,
    WashCar = 13,
    WipeCar = 14,
    RemoveHardDirt = 15,
    RemoveScratches = 16,
    ReplaceWindows = 17,
    UpgradeGarage = 18,
    OrdersTier2 = 19,
    OrdersTier3 = 20,
    Tuning = 21,
    CompleteDetailingTask = 22,
};

} // namespace Career
