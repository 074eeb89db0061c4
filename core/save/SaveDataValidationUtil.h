#pragma once
// Repairs and migrates a game save in place: null repair, self-validation, then migration.
namespace Persistent {

struct GameState;

class SaveDataValidationUtil {
public:
    static void Validate(GameState& gameState);
};

} // namespace Persistent
