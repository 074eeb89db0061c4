/*
 * Walks the pointer-held sub-states of a save and creates those that are null, so later code can
 * follow these pointers without testing them.
 */
#include "core/save/SaveDataNullValidator.h"

#include "core/save/GameState.h"

#include <memory>

namespace Persistent {

namespace {

// An object that is already there is left untouched, which keeps what the save held.
template <typename T>
void CreateWhenMissing(std::shared_ptr<T>& field)
{
    if (!field) field = std::make_shared<T>();
}

} // namespace

void SaveDataNullValidator::Validate(GameState& gameState)
{
    CreateWhenMissing(gameState.Garages);
    CreateWhenMissing(gameState.TutorialState);
    CreateWhenMissing(gameState.DetailingTutorialState);
    CreateWhenMissing(gameState.Contracts);
    CreateWhenMissing(gameState.PopularityState);
    CreateWhenMissing(gameState.StoryQuests);
    CreateWhenMissing(gameState.CarPartsInventory);
    CreateWhenMissing(gameState.WorldMapJobs);
    CreateWhenMissing(gameState.Parking);
    CreateWhenMissing(gameState.ToolsSkins);
    CreateWhenMissing(gameState.CarDealer);
    CreateWhenMissing(gameState.Auctions);
    CreateWhenMissing(gameState.RewardsState);
    CreateWhenMissing(gameState.DailyState);
    CreateWhenMissing(gameState.PartsPacks);
    // A non-null CurrentJob therefore does not by itself show that the save held a job.
    CreateWhenMissing(gameState.CurrentJob);
    CreateWhenMissing(gameState.Collections);
}

} // namespace Persistent
