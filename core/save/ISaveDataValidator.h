#pragma once
// One repair step run on every loaded or newly made game save.

namespace Persistent {

struct GameState;

class ISaveDataValidator {
public:
    virtual ~ISaveDataValidator() = default;
    virtual void Validate(GameState& gameState) = 0;
};

} // namespace Persistent
