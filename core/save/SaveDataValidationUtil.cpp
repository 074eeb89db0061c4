#include "core/save/SaveDataValidationUtil.h"

#include "core/save/GameState.h"
#include "core/save/SaveDataLimits.h"
#include "core/save/SaveDataNullValidator.h"
#include "core/save/SaveDataRangeValidator.h"
#include "core/save/SaveDataStatesValidate.h"
#include "core/save/SaveDataUpdateValidator.h"

#include <memory>
#include <vector>

namespace Persistent {

namespace {

using Validators = std::vector<std::unique_ptr<ISaveDataValidator>>;

// The range checks run on a repaired save and before the migration, which may then rely on
// sane numbers.
Validators MakeValidators(const SaveDataLimits& limits)
{
    Validators list;
    list.push_back(std::make_unique<SaveDataNullValidator>());
    list.push_back(std::make_unique<SaveDataStatesValidate>());
    list.push_back(std::make_unique<SaveDataRangeValidator>(limits));
    list.push_back(std::make_unique<SaveDataUpdateValidator>());
    return list;
}

void Run(const Validators& validators, GameState& gameState)
{
    for (const auto& validator : validators) validator->Validate(gameState);
}

} // namespace

void SaveDataValidationUtil::Validate(GameState& gameState)
{
    // Built once, on first use; the limits are read from the content then.
    static const Validators validators = MakeValidators(SaveDataLimits::FromContent());
    Run(validators, gameState);
}

void SaveDataValidationUtil::Validate(GameState& gameState, const SaveDataLimits& limits)
{
    Run(MakeValidators(limits), gameState);
}

} // namespace Persistent
