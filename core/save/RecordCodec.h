#pragma once
// How the save manager turns one record type into JSON text and back without knowing the type.
#include "engine/serialize/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Persistent {

struct RecordCodec {
    // Pretty-printed JSON of the record.
    std::function<std::string(const void* record)> Write;
    // A new record from its constructor with the text's members read over it; null and a
    // message when the text does not parse or does not fit.
    std::function<std::shared_ptr<void>(std::string_view text, std::string& error)> Read;

    template <typename T>
    static RecordCodec For()
    {
        return {
            [](const void* record) { return Engine::Json::ToString(*static_cast<const T*>(record), true); },
            [](std::string_view text, std::string& error) -> std::shared_ptr<void> {
                auto record = std::make_shared<T>();
                if (!Engine::Json::TryParse(text, *record, error)) return nullptr;
                return record;
            },
        };
    }
};

} // namespace Persistent
