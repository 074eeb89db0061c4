#pragma once
// A configuration record read from a JSON text resource (content/config/<name>.json).
// Members the text lacks keep the record's defaults; a missing or unreadable resource is
// logged as an error and gives the defaults, so a broken file never stops the game.
#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/serialize/Json.h"

#include <string>
#include <string_view>

namespace Engine {

template <typename T>
T LoadJsonResource(std::string_view name, T defaults = T{})
{
    const auto text = TextResources::Load(name);
    if (!text) {
        Log::Error("Configuration resource " + std::string(name) + " is missing, using defaults");
        return defaults;
    }
    T record = defaults;
    std::string error;
    if (!Json::TryParse(*text, record, error)) {
        Log::Error("Configuration resource " + std::string(name) + " does not read (" + error + "), using defaults");
        return defaults;
    }
    return record;
}

} // namespace Engine
