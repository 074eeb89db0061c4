/*
 * Builds a new player's record in memory and returns it; nothing here registers or writes it.
 */
#include "core/save/InitialSaveDataProvider.h"

#include "core/save/GameState.h"
#include "core/save/SaveDataUpdateValidator.h"
#include "engine/core/Clock.h"

namespace Persistent {

std::shared_ptr<GameState> InitialSaveDataProvider::Get()
{
    auto state = std::make_shared<GameState>();
    // Both version fields take the update validator's own constant, so a new save follows that
    // constant when it is raised.
    state->InitialSaveVersion = SaveDataUpdateValidator::CurrentVersion;
    state->SaveDataVersion = SaveDataUpdateValidator::CurrentVersion;
    state->SaveCreationTime = Engine::Clock::Now().Ticks();
    state->Wallet = {StartingGold, StartingPremium};
    state->LevelSaveData = {StartingLevel, 0};
    state->JobsFreeCompletedCount = 0;
    state->JobsVideoCompletedCount = 0;
    state->JobsPremiumCurrencyCompletedCount = 0;
    state->TutorialState = std::make_shared<Tutorial::TutorialState>();
    state->DetailingTutorialState = std::make_shared<Tutorial::DetailingTutorialState>();
    state->Tools.ToolsSets = {{Detailing::Tools::EToolsSet::ExteriorCleaningSet, 0}};
    state->Garages = std::make_shared<Career::GaragesState>();
    // Makes the list present but empty, so code that first tests for the list finds zero garages
    // rather than no list.
    state->Garages->OwnedGarages.emplace();
    return state;
}

} // namespace Persistent
