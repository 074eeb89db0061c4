#include "core/save/GameState.h"

#include "core/save/SaveDataUpdateValidator.h"

namespace Persistent {

std::optional<std::string> WrittenByNewerBuild(const GameState& record)
{
    // An equal or older version counts as readable, so only a strictly greater one yields a text,
    // which names both versions.
    if (record.SaveDataVersion <= SaveDataUpdateValidator::CurrentVersion) return std::nullopt;
    return "save-data version " + std::to_string(record.SaveDataVersion) + " is newer than this build's "
           + std::to_string(SaveDataUpdateValidator::CurrentVersion);
}

} // namespace Persistent
