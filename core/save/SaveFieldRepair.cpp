/*
 * Checks a value against its allowed range and, when it lies outside, logs the old and new numbers
 * before overwriting it. The returned bool tells the caller whether anything changed.
 */
#include "core/save/SaveFieldRepair.h"

#include "engine/core/Log.h"

namespace Persistent {

bool SaveFieldRepair::Clamp(int& value, int min, int max, std::string_view field)
{
    // Needs min <= max; std::clamp is undefined otherwise.
    const int repaired = std::clamp(value, min, max);
    if (repaired == value) return false;
    Report(field, std::to_string(value), std::to_string(repaired));
    value = repaired;
    return true;
}

bool SaveFieldRepair::Index(int& index, std::size_t count, int fallback, std::string_view field)
{
    // With a count of 0 no index passes, and fallback is stored without being checked against
    // count.
    if (index >= 0 && static_cast<std::size_t>(index) < count) return false;
    Report(field, std::to_string(index), std::to_string(fallback) + " (the list holds " + std::to_string(count) + ")");
    index = fallback;
    return true;
}

void SaveFieldRepair::Report(std::string_view field, std::string_view was, std::string_view now)
{
    Engine::Log::Warning("Save field " + std::string(field) + " was " + std::string(was) + ", out of range: set to " + std::string(now));
}

// RemoveWhere counts kept and dropped entries alike, so index is the position in the list before
// removal.
void SaveFieldRepair::Removed(std::string_view field, std::size_t index, std::string_view reason)
{
    Engine::Log::Warning("Save field " + std::string(field) + "[" + std::to_string(index) + "] removed: " + std::string(reason));
}

} // namespace Persistent
