#pragma once
// Repairs and migrates a game save in place: null repair, self-validation, range checks against
// the game's data, then migration.
namespace Persistent {

struct GameState;
struct SaveDataLimits;

class SaveDataValidationUtil {
public:
    // With the limits of the authored content, read once on first use.
    static void Validate(GameState& gameState);
    static void Validate(GameState& gameState, const SaveDataLimits& limits);
};

} // namespace Persistent
