#pragma once
// How the save manager turns one record type into JSON text and back without knowing the type.
#include "engine/serialize/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Persistent {

struct RecordCodec {
    // Pretty-printed JSON of the record into out, replacing what it held (its room is reused).
    std::function<void(const void* record, std::string& out)> Write;
    // A new record from its constructor with the text's members read over it; null and a
    // message when the text does not parse or does not fit.
    std::function<std::shared_ptr<void>(std::string_view text, std::string& error)> Read;

    template <typename T>
    static RecordCodec For()
    {
        return {
            [](const void* record, std::string& out) { Engine::Json::WriteString(*static_cast<const T*>(record), out, true); },
            [](std::string_view text, std::string& error) -> std::shared_ptr<void> {
                auto record = std::make_shared<T>();
                if (!Engine::Json::TryParse(text, *record, error)) return nullptr;
                return record;
            },
        };
    }
};

} // namespace Persistent
