#pragma once
// One customer order for one car: its stages, rewards, price and the car itself. Jobs are
// shared by identity (the current job may also sit in a parking slot), so they are held by
// std::shared_ptr and compared by address.
#include "career/jobs/EGameJobStage.h"
#include "career/jobs/EJobPriceType.h"
#include "career/jobs/TaskState.h"
#include "career/jobs/TaskStateTypePair.h"
#include "career/wallet/PriceInfo.h"
#include "core/save/SavedCarInfo.h"
#include "engine/serialize/JsonFields.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Career {

class GameJob {
public:
    std::string Guid;
    bool IsActive = false;
    std::int64_t JobEndTimestamp = 0; // Unix seconds, UTC, at which a world-map order expires
    bool IsRandomGenerated = false;
    bool Completed = false;
    bool RewardsAlreadyGiven = false;
    bool OverrideGarage = false;
    std::string OverrideGarageId;
    std::string CustomerId;
    int CustomerMessageId = 0;
    int RewardGold = 0;
    int RewardPremium = 0;
    int RewardExp = 0;
    EJobPriceType PriceType = EJobPriceType::Gold;
    int PriceGold = 0;
    int PricePremium = 0;
    TaskState ExteriorFoam;
    TaskState PressureWasher;
    TaskState RemoveHardDirt;
    TaskState WipeWaterExterior;
    TaskState RemoveScratches;
    TaskState CleanWheels;
    TaskState ReplaceWindow;
    TaskState CleanWindows;
    TaskState CleanLights;
    TaskState CleanMirrors;
    TaskState CollectTrash;
    TaskState InteriorDisassembly;
    TaskState InteriorVacuum;
    TaskState CleanMats;
    TaskState CleanSeats;
    TaskState CleanInteriorElements;
    TaskState InteriorAssembly;
    TaskState Tuning;
    TaskState PrepareForSell;
    Persistent::SavedCarInfo Car;

    // A fresh identity, every flag false, no expiry, a new car and a new state per stage.
    GameJob();

    // Same identity and contents, but not completed and rewards not given.
    std::shared_ptr<GameJob> DeepCopy() const;

    // Every enabled stage in stage order, completed ones included.
    std::vector<TaskStateTypePair> GetActiveTasks();
    // Throws ArgumentOutOfRangeException("task") outside the 19 stages.
    TaskState& GetState(EGameJobStage task);
    const TaskState& GetState(EGameJobStage task) const;
    // Throws ArgumentOutOfRangeException for a video job: it has no currency price.
    PriceInfo GetPriceInfo() const;
};
DETAILER_SERIALIZE(GameJob, Guid, IsActive, JobEndTimestamp, IsRandomGenerated, Completed, RewardsAlreadyGiven,
                   OverrideGarage, OverrideGarageId, CustomerId, CustomerMessageId, RewardGold, RewardPremium,
                   RewardExp, PriceType, PriceGold, PricePremium, ExteriorFoam, PressureWasher, RemoveHardDirt,
                   WipeWaterExterior, RemoveScratches, CleanWheels, ReplaceWindow, CleanWindows, CleanLights,
                   CleanMirrors, CollectTrash, InteriorDisassembly, InteriorVacuum, CleanMats, CleanSeats,
                   CleanInteriorElements, InteriorAssembly, Tuning, PrepareForSell, Car)

} // namespace Career
