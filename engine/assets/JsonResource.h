#pragma once
// Configuration records read from JSON text resources (content/config/<name>.json).
// ReadConfigAsset is the one reader; LoadJsonResource is the forgiving form that logs what went
// wrong and gives the defaults, so a broken file never stops the game.
#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/serialize/Json.h"

#include <string>
#include <string_view>

namespace Engine {

// Reads the resource into record; members the text lacks keep record's values. On failure
// record is unchanged and error says why ("is missing", "does not read (...)").
template <typename T>
bool ReadConfigAsset(std::string_view name, T& record, std::string& error)
{
    const auto text = TextResources::Load(name);
    if (!text) {
        error = "is missing";
        return false;
    }
    std::string parseError;
    if (!Json::TryParse(*text, record, parseError)) {
        error = "does not read (" + parseError + ")";
        return false;
    }
    return true;
}

template <typename T>
T LoadJsonResource(std::string_view name, T defaults = T{})
{
    T record = defaults;
    std::string error;
    if (!ReadConfigAsset(name, record, error)) {
        Log::Error("Configuration resource " + std::string(name) + " " + error + ", using defaults");
        return defaults;
    }
    return record;
}

} // namespace Engine
