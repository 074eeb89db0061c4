#pragma once
// Lets every sub-state that repairs itself do so, walking the save's fields in declared order.
// The walk goes by the fields' types, so a sub-state that starts repairing itself later needs
// no change here.
#include "core/save/ISaveDataValidator.h"

namespace Persistent {

class SaveDataStatesValidate final : public ISaveDataValidator {
public:
    void Validate(GameState& gameState) override;
};

} // namespace Persistent
