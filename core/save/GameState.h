#pragma once
// The one record of the player's progress, saved as "clutch.vq". Members are written in this
// order. Sub-states are shared_ptr: a save may lack any of them, and the null repair fills
// them from their constructors after loading.
#include "career/auctions/AuctionsState.h"
#include "career/collections/CollectionsState.h"
#include "career/contracts/ContractsSystemState.h"
#include "career/daily/DailyRewardsState.h"
#include "career/dealer/CarDealerState.h"
#include "career/garages/GaragesState.h"
#include "career/inventory/CarPartsInventoryState.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/WorldMapJobsState.h"
#include "career/levels/LevelSystemSaveData.h"
#include "career/packs/PartsPacksState.h"
#include "career/parking/ParkingState.h"
#include "career/popularity/PopularityState.h"
#include "career/rewards/RewardsLevelingState.h"
#include "career/rewards/RewardsState.h"
#include "career/storyquests/StoryQuestsState.h"
#include "career/wallet/WalletSaveData.h"
#include "core/save/SerializableCurrentDateTime.h"
#include "detailing/tools/ToolsSkinsState.h"
#include "detailing/tools/ToolsState.h"
#include "engine/serialize/JsonFields.h"
#include "tutorial/DetailingTutorialState.h"
#include "tutorial/TutorialState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Persistent {

struct GameState {
    int InitialSaveVersion = 0;
    int SaveDataVersion = 4;
    std::int64_t SaveCreationTime = 0; // local ticks
    std::string AppVersion;
    Utils::SerializableCurrentDateTime SaveTime;
    std::shared_ptr<Career::GaragesState> Garages;
    Career::WalletSaveData Wallet;
    Detailing::Tools::ToolsState Tools;
    Career::LevelSystemSaveData LevelSaveData;
    std::shared_ptr<Career::PopularityState> PopularityState;
    Career::RewardsLevelingState RewardsLevelingState;
    std::shared_ptr<Tutorial::TutorialState> TutorialState;
    std::shared_ptr<Tutorial::DetailingTutorialState> DetailingTutorialState;
    std::shared_ptr<Career::ContractsSystemState> Contracts;
    std::shared_ptr<Career::StoryQuestsState> StoryQuests;
    std::shared_ptr<Career::CarPartsInventoryState> CarPartsInventory;
    std::shared_ptr<Career::WorldMapJobsState> WorldMapJobs;
    std::shared_ptr<Career::ParkingState> Parking;
    std::shared_ptr<Detailing::Tools::ToolsSkinsState> ToolsSkins;
    std::shared_ptr<Career::CarDealerState> CarDealer;
    std::shared_ptr<Career::AuctionsState> Auctions;
    std::shared_ptr<Career::RewardsState> RewardsState;
    std::shared_ptr<Career::PartsPacksState> PartsPacks;
    std::shared_ptr<Career::GameJob> CurrentJob;
    std::shared_ptr<Career::DailyRewardsState> DailyState;
    std::shared_ptr<Career::CollectionsState> Collections;
    int JobsCompletedAfterTutorialCount = 0;
    bool LimitedOfferDone = false;
    int CarsTunedCount = 0;
    int JobsFreeCompletedCount = 0;
    int JobsVideoCompletedCount = 0;
    int JobsPremiumCurrencyCompletedCount = 0;

    int TotalJobsCompleted() const
    {
        return JobsFreeCompletedCount + JobsVideoCompletedCount + JobsPremiumCurrencyCompletedCount;
    }
};
DETAILER_SERIALIZE(GameState, InitialSaveVersion, SaveDataVersion, SaveCreationTime, AppVersion, SaveTime, Garages,
                   Wallet, Tools, LevelSaveData, PopularityState, RewardsLevelingState, TutorialState,
                   DetailingTutorialState, Contracts, StoryQuests, CarPartsInventory, WorldMapJobs, Parking,
                   ToolsSkins, CarDealer, Auctions, RewardsState, PartsPacks, CurrentJob, DailyState, Collections,
                   JobsCompletedAfterTutorialCount, LimitedOfferDone, CarsTunedCount, JobsFreeCompletedCount,
                   JobsVideoCompletedCount, JobsPremiumCurrencyCompletedCount)

// Why a save read from disk was written by a newer build than this one (its save-data version
// is past the last migration this build knows), or none. The save manager keeps a copy of such
// a file before this build first writes over it.
std::optional<std::string> WrittenByNewerBuild(const GameState& record);

// The field was called so in earlier saves.
inline std::vector<Engine::Json::FieldAlias> DetailerAliases(Engine::Json::Tag<GameState>)
{
    return {{"Contracts", "Achievements"}};
}

} // namespace Persistent
