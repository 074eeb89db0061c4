#pragma once
// Migrates a save up to the current save-data version, one step per version, in one pass.
// Versions outside 1 to 7 are left as they are.
#include "core/save/ISaveDataValidator.h"

#include <string_view>

namespace Persistent {

class SaveDataUpdateValidator final : public ISaveDataValidator {
public:
    static constexpr int CurrentVersion = 8;
    // Tutorial step numbers of the authored step list that the migration depends on: from
    // this step on, the first contract of the first garage counts as completed (4 -> 5) ...
    static constexpr int FirstContractCompletedFromStep = 12;
    // ... and a step was inserted before this one, so saves at or past it move up by one (7 -> 8).
    static constexpr int InsertedTutorialStep = 3;
    static constexpr int PremiumGift = 50; // 6 -> 7
    static constexpr std::string_view FormerFirstGarageId = "garage_start";

    void Validate(GameState& gameState) override;

private:
    static void RenameFirstGarage(GameState& gameState);
    static void CompleteFirstContract(GameState& gameState);
};

} // namespace Persistent
