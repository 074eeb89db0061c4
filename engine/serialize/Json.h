#pragma once
// Reading and writing records as ordered JSON text. Nothing here throws to the caller: a read
// that fails returns false with a message for the caller to log.
#include "engine/serialize/JsonAdapter.h"
#include "engine/serialize/JsonFields.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine::Json {

template <typename T>
Value ToJson(const T& value)
{
    return Json::Write(value);
}

// Reads json into out; on failure out is unchanged (when T can be copied) and error says where.
template <typename T>
bool FromJson(const Value& json, T& out, std::string& error)
{
    try {
        if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
            T staged = out;
            Json::Read(json, staged);
            out = std::move(staged);
        } else {
            Json::Read(json, out);
        }
        return true;
    } catch (const ReadError& readError) {
        error = readError.Message();
    } catch (const std::exception& other) {
        error = other.what();
    }
    return false;
}

// Pretty text is indented with 4 spaces, one member per line.
std::string ToString(const Value& json, bool pretty = true);

// Written straight to text into out, without building a tree; replaces what out held but
// keeps its room, so a caller writing often reuses it.
template <typename T>
void WriteString(const T& value, std::string& out, bool pretty = true)
{
    TextWriter writer(pretty, std::move(out));
    Json::WriteText(value, writer);
    out = writer.Take();
}

template <typename T>
std::string ToString(const T& value, bool pretty = true)
{
    std::string out;
    WriteString(value, out, pretty);
    return out;
}

// Deepest nesting of objects and arrays a text may have.
inline constexpr int MaxDepth = 256;

// What a name given twice in one object does: the last value wins, or the text does not parse
// (for files whose readers must not guess which one was meant).
enum class DuplicateNames { LastWins, Refuse };

bool TryParse(std::string_view text, Value& out, std::string& error, DuplicateNames duplicates = DuplicateNames::LastWins);

// Parses text into out; members the text lacks keep the values out already has.
template <typename T>
bool TryParse(std::string_view text, T& out, std::string& error, DuplicateNames duplicates = DuplicateNames::LastWins)
{
    Value json;
    return TryParse(text, json, error, duplicates) && FromJson(json, out, error);
}

// A fresh copy that shares nothing with the source (shared records included).
template <typename T>
T DeepCopy(const T& value)
{
    T copy{};
    Json::Read(Json::ToJson(value), copy);
    return copy;
}

} // namespace Engine::Json
