#pragma once
// How the save manager turns one record type into JSON text and back without knowing the type.
#include "engine/serialize/Json.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Persistent {

// A record type may say that a record read from disk was written by a newer build than this
// one, which would drop what it does not know on its next write, with a free function found
// by argument-dependent lookup:
//     std::optional<std::string> WrittenByNewerBuild(const GameState& record); // why, or none
template <typename T>
concept RecordWithVersion = requires(const T& record) {
    { WrittenByNewerBuild(record) } -> std::same_as<std::optional<std::string>>;
};

struct RecordCodec {
    // Pretty-printed JSON of the record into out, replacing what it held (its room is reused).
    std::function<void(const void* record, std::string& out)> Write;
    // A new record from its constructor with the text's members read over it; null and a
    // message when the text does not parse or does not fit. A name given twice in one object
    // makes the text unreadable: which of the two values was meant cannot be known.
    std::function<std::shared_ptr<void>(std::string_view text, std::string& error)> Read;
    // Why the record read from disk came from a newer build, or none.
    std::function<std::optional<std::string>(const void* record)> NewerBuild;

    template <typename T>
    static RecordCodec For()
    {
        return {
            [](const void* record, std::string& out) { Engine::Json::WriteString(*static_cast<const T*>(record), out, true); },
            [](std::string_view text, std::string& error) -> std::shared_ptr<void> {
                auto record = std::make_shared<T>();
                if (!Engine::Json::TryParse(text, *record, error, Engine::Json::DuplicateNames::Refuse)) return nullptr;
                return record;
            },
            [](const void* record) -> std::optional<std::string> {
                if constexpr (RecordWithVersion<T>) return WrittenByNewerBuild(*static_cast<const T*>(record));
                else return std::nullopt;
            },
        };
    }
};

} // namespace Persistent
