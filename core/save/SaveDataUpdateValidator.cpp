/*
 * Carries an old save forward through a chain of version checks. Each step stores the number that
 * the next check tests, so a save at version 5 falls through the 5, 6 and 7 steps and ends at 8 in
 * the same call. The order of the steps matters, because tutorial step numbers are compared in one
 * of them and shifted in a later one. The helpers edit garages and contracts in place and return
 * early when the lists they need are absent.
 */
#include "core/save/SaveDataUpdateValidator.h"

#include "core/AppConstants.h"
#include "core/save/GameState.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <limits>

namespace Persistent {

void SaveDataUpdateValidator::Validate(GameState& gameState)
{
    if (gameState.SaveDataVersion == 1) {
        gameState.JobsFreeCompletedCount = 0;
        gameState.SaveDataVersion = 2;
    }
    if (gameState.SaveDataVersion == 2) {
        RenameFirstGarage(gameState);
        gameState.SaveDataVersion = 3;
    }
    if (gameState.SaveDataVersion == 3) {
        // Whatever creation time a version 3 save holds is overwritten with the moment of its
        // migration.
        gameState.SaveCreationTime = Engine::Clock::Now().Ticks();
        gameState.SaveDataVersion = 4;
    }
    if (gameState.SaveDataVersion == 4) {
        Engine::Log::Info("MIGRATION 4 -> 5");
        // Has to run before the 7 -> 8 step: it compares CurrentStep in the old numbering, and a
        // save at old step 11 would read as 12 after the shift.
        CompleteFirstContract(gameState);
        gameState.SaveDataVersion = 5;
    }
    if (gameState.SaveDataVersion == 5) {
        // No data changes here, but the number must still move on or the later steps would not
        // run.
        gameState.SaveDataVersion = 6;
    }
    if (gameState.SaveDataVersion == 6) {
        int& premium = gameState.Wallet.Premium;
        // Tests against the maximum less the gift because adding first could overflow: a balance
        // 10 below the maximum becomes the maximum, while 100 becomes 150.
        premium = premium > std::numeric_limits<int>::max() - PremiumGift ? std::numeric_limits<int>::max()
                                                                          : premium + PremiumGift;
        gameState.SaveDataVersion = 7;
    }
    // A save at step 2 keeps its step, one at step 3 moves to 4, and one without a tutorial state
    // only gets the new version number.
    if (gameState.SaveDataVersion == 7) {
        // A corrupt save may hold the largest step already; it stays there rather than overflow.
        if (gameState.TutorialState && gameState.TutorialState->CurrentStep >= InsertedTutorialStep
            && gameState.TutorialState->CurrentStep < std::numeric_limits<int>::max())
            gameState.TutorialState->CurrentStep += 1;
        gameState.SaveDataVersion = 8;
    }
}

void SaveDataUpdateValidator::RenameFirstGarage(GameState& gameState)
{
    if (!gameState.Garages || !gameState.Garages->OwnedGarages) return;
    for (Career::OwnedGarageInfo& garage : *gameState.Garages->OwnedGarages)
        if (garage.GarageId == FormerFirstGarageId) garage.GarageId = Core::AppConstants::FIRST_GARAGE_ID;
}

void SaveDataUpdateValidator::CompleteFirstContract(GameState& gameState)
{
    // Step 11 returns here and step 12 goes on.
    if (!gameState.TutorialState || gameState.TutorialState->CurrentStep < FirstContractCompletedFromStep) return;
    if (!gameState.Contracts || !gameState.Contracts->ContractsPages) return;
    for (Career::ContractsPageInstance& page : *gameState.Contracts->ContractsPages) {
        if (page.ContractPageId != Core::AppConstants::FIRST_GARAGE_ID) continue;
        // Old saves always hold a first contract here; one that does not has nothing to complete.
        if (!page.Contracts || page.Contracts->empty()) {
            Engine::Log::Warning("Contracts page " + page.ContractPageId + " has no contract to complete");
            continue;
        }
        Career::ContractInstance& first = page.Contracts->front();
        // The int maximum puts each counter at or above any int target, so the targets need not be
        // known here.
        if (first.Progress)
            for (int& counter : *first.Progress) counter = std::numeric_limits<int>::max();
        first.RewardClaimed = true;
    }
}

} // namespace Persistent
