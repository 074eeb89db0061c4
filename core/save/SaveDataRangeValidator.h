#pragma once
// Puts every number of a loaded save that the sub-states do not check themselves back into
// range: currencies, levels, counters, enumeration values, and the counts that the game's data
// bounds (parking upgrades, garage levels, tool-set tiers). Each repair is logged by field.
#include "core/save/ISaveDataValidator.h"
#include "core/save/SaveDataLimits.h"

#include <string>

namespace Career {
class GameJob;
}

namespace Persistent {

class SaveDataRangeValidator final : public ISaveDataValidator {
public:
    explicit SaveDataRangeValidator(SaveDataLimits limits);

    void Validate(GameState& gameState) override;

    // One job wherever it is kept (current, world map, parking, dealer, contracts).
    static void ValidateJob(Career::GameJob& job, const std::string& field);

private:
    void ValidateTools(GameState& gameState) const;
    void ValidateGarages(GameState& gameState) const;
    void ValidateParking(GameState& gameState) const;
    static void ValidateProgress(GameState& gameState);
    static void ValidateCollections(GameState& gameState);
    static void ValidateJobs(GameState& gameState);
    static void ValidateAuctions(GameState& gameState);

    SaveDataLimits _limits;
};

} // namespace Persistent
