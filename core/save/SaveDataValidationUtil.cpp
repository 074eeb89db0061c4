#include "core/save/SaveDataValidationUtil.h"

#include "core/save/GameState.h"
#include "core/save/SaveDataNullValidator.h"
#include "core/save/SaveDataStatesValidate.h"
#include "core/save/SaveDataUpdateValidator.h"

#include <memory>
#include <vector>

namespace Persistent {

namespace {

// Built once, on first use; the validators hold no state.
const std::vector<std::unique_ptr<ISaveDataValidator>>& Validators()
{
    static const std::vector<std::unique_ptr<ISaveDataValidator>> validators = [] {
        std::vector<std::unique_ptr<ISaveDataValidator>> list;
        list.push_back(std::make_unique<SaveDataNullValidator>());
        list.push_back(std::make_unique<SaveDataStatesValidate>());
        list.push_back(std::make_unique<SaveDataUpdateValidator>());
        return list;
    }();
    return validators;
}

} // namespace

void SaveDataValidationUtil::Validate(GameState& gameState)
{
    for (const auto& validator : Validators()) validator->Validate(gameState);
}

} // namespace Persistent
