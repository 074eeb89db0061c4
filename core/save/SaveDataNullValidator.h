#pragma once
// Gives every missing sub-state a fresh one from its constructor. Value records are left alone.
#include "core/save/ISaveDataValidator.h"

namespace Persistent {

class SaveDataNullValidator final : public ISaveDataValidator {
public:
    void Validate(GameState& gameState) override;
};

} // namespace Persistent
