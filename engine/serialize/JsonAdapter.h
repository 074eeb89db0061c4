#pragma once
// How each C++ type becomes ordered JSON and back. Adapter<T> is the customisation point: a
// type that needs its own format (a save time that stamps itself when written) specialises it
//
//     template <> struct Engine::Json::Adapter<SaveTime> {
//         static Engine::Json::Value Write(const SaveTime& value);
//         static void Read(const Engine::Json::Value& json, SaveTime& out); // throws ReadError
//     };
//
// An adapter may also give `static void WriteText(const T&, TextWriter&)` to write text without
// a tree; one that does not is written through its tree.
//
// Reading rules: null keeps the current value of a value type, empties a nullable one
// (std::optional, std::shared_ptr) and reads as "" for a string. Records may also define
// `void OnAfterRead()`, called once their fields are read.
#include "engine/serialize/JsonFields.h"
#include "engine/serialize/JsonTextWriter.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::Json {

using Value = nlohmann::ordered_json;

// A value in the text does not fit the member it is read into. Carries the member path.
class ReadError : public std::runtime_error {
public:
    explicit ReadError(const std::string& detail);

    // Path segments are added from the innermost member outwards as the error unwinds.
    void PrependMember(std::string_view name);
    void PrependIndex(std::size_t index);
    void PrependKey(std::string_view key);

    const std::string& Path() const { return _path; }
    const std::string& Detail() const { return _detail; }
    // "at 'Shelves.Items[2].Id': expected a string, found a number"
    std::string Message() const;

private:
    void Prepend(std::string segment);

    std::string _path;
    std::string _detail;
};

template <typename T>
struct Adapter; // specialised below per kind of type; undefined for types we cannot write

template <typename T>
Value Write(const T& value)
{
    return Adapter<T>::Write(value);
}

template <typename T>
void WriteText(const T& value, TextWriter& writer)
{
    if constexpr (requires { Adapter<T>::WriteText(value, writer); }) Adapter<T>::WriteText(value, writer);
    else writer.Tree(Adapter<T>::Write(value));
}

template <typename T>
void Read(const Value& json, T& out)
{
    Adapter<T>::Read(json, out);
}

// Members that read an absent value as "none".
template <typename T>
struct IsNullable : std::false_type {};
template <typename T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <typename T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};

namespace Detail {

[[noreturn]] void ThrowMismatch(const char* expected, const Value& found);
std::int64_t ReadSigned(const Value& json, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Value& json, std::uint64_t max);
// Floats go through their shortest decimal form, so a saved float reads back bit for bit.
Value WriteFloat(float value);
float ReadFloat(const Value& json);
double ReadDouble(const Value& json);
const Value* FindMember(const Value::object_t& members, std::string_view name, std::size_t& cursor);

template <typename T>
void ReadElement(const Value& json, T& out, std::size_t index)
{
    try {
        Read(json, out);
    } catch (ReadError& error) {
        error.PrependIndex(index);
        throw;
    }
}

template <typename T>
void ReadMember(const Value& json, T& out, std::string_view name)
{
    try {
        Read(json, out);
    } catch (ReadError& error) {
        error.PrependMember(name);
        throw;
    }
}

} // namespace Detail

template <>
struct Adapter<bool> {
    static Value Write(bool value) { return value; }
    static void WriteText(bool value, TextWriter& writer) { writer.Bool(value); }
    static void Read(const Value& json, bool& out)
    {
        if (json.is_null()) return;
        if (!json.is_boolean()) Detail::ThrowMismatch("true or false", json);
        out = json.get<bool>();
    }
};

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct Adapter<T> {
    static Value Write(T value)
    {
        if constexpr (std::is_signed_v<T>) return static_cast<std::int64_t>(value);
        else return static_cast<std::uint64_t>(value);
    }
    static void WriteText(T value, TextWriter& writer)
    {
        if constexpr (std::is_signed_v<T>) writer.Integer(value);
        else writer.Unsigned(value);
    }
    static void Read(const Value& json, T& out)
    {
        if (json.is_null()) return;
        if constexpr (std::is_signed_v<T>)
            out = static_cast<T>(Detail::ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        else
            out = static_cast<T>(Detail::ReadUnsigned(json, std::numeric_limits<T>::max()));
    }
};

template <>
struct Adapter<float> {
    static Value Write(float value) { return Detail::WriteFloat(value); }
    static void WriteText(float value, TextWriter& writer) { writer.Float(value); }
    static void Read(const Value& json, float& out)
    {
        if (!json.is_null()) out = Detail::ReadFloat(json);
    }
};

template <>
struct Adapter<double> {
    static Value Write(double value) { return value; }
    static void WriteText(double value, TextWriter& writer) { writer.Double(value); }
    static void Read(const Value& json, double& out)
    {
        if (!json.is_null()) out = Detail::ReadDouble(json);
    }
};

template <>
struct Adapter<std::string> {
    static Value Write(const std::string& value) { return value; }
    static void WriteText(const std::string& value, TextWriter& writer) { writer.String(value); }
    static void Read(const Value& json, std::string& out)
    {
        if (json.is_null()) {
            out.clear();
            return;
        }
        if (!json.is_string()) Detail::ThrowMismatch("a string", json);
        out = json.get_ref<const std::string&>();
    }
};

template <typename T>
    requires std::is_enum_v<T>
struct Adapter<T> {
    using Underlying = std::underlying_type_t<T>;
    static Value Write(T value) { return Json::Write(static_cast<Underlying>(value)); }
    static void WriteText(T value, TextWriter& writer) { Json::WriteText(static_cast<Underlying>(value), writer); }
    static void Read(const Value& json, T& out)
    {
        if (json.is_null()) return;
        auto number = static_cast<Underlying>(out);
        Json::Read(json, number);
        out = static_cast<T>(number);
    }
};

template <>
struct Adapter<Value> {
    static Value Write(const Value& value) { return value; }
    static void WriteText(const Value& value, TextWriter& writer) { writer.Tree(value); }
    static void Read(const Value& json, Value& out) { out = json; }
};

template <typename T>
struct Adapter<std::vector<T>> {
    static Value Write(const std::vector<T>& list)
    {
        Value json = Value::array();
        for (const auto& element : list) json.push_back(Json::Write(static_cast<const T&>(element)));
        return json;
    }
    static void WriteText(const std::vector<T>& list, TextWriter& writer)
    {
        writer.BeginArray();
        for (const auto& element : list) Json::WriteText(static_cast<const T&>(element), writer);
        writer.EndArray();
    }
    static void Read(const Value& json, std::vector<T>& out)
    {
        if (json.is_null()) return;
        if (!json.is_array()) Detail::ThrowMismatch("an array", json);
        std::vector<T> list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            T element{};
            Detail::ReadElement(json[i], element, i);
            list.push_back(std::move(element));
        }
        out = std::move(list);
    }
};

template <typename T, std::size_t N>
struct Adapter<std::array<T, N>> {
    static Value Write(const std::array<T, N>& items)
    {
        Value json = Value::array();
        for (const auto& element : items) json.push_back(Json::Write(element));
        return json;
    }
    static void WriteText(const std::array<T, N>& items, TextWriter& writer)
    {
        writer.BeginArray();
        for (const auto& element : items) Json::WriteText(element, writer);
        writer.EndArray();
    }
    // A shorter array keeps the remaining elements; a longer one does not fit.
    static void Read(const Value& json, std::array<T, N>& out)
    {
        if (json.is_null()) return;
        if (!json.is_array()) Detail::ThrowMismatch("an array", json);
        if (json.size() > N)
            throw ReadError("expected at most " + std::to_string(N) + " elements, found " + std::to_string(json.size()));
        for (std::size_t i = 0; i < json.size(); ++i) Detail::ReadElement(json[i], out[i], i);
    }
};

template <typename T>
struct Adapter<std::map<std::string, T>> {
    static Value Write(const std::map<std::string, T>& map)
    {
        Value json = Value::object();
        for (const auto& [key, element] : map) json[key] = Json::Write(element);
        return json;
    }
    static void WriteText(const std::map<std::string, T>& map, TextWriter& writer)
    {
        writer.BeginObject();
        for (const auto& [key, element] : map) {
            writer.Key(key);
            Json::WriteText(element, writer);
        }
        writer.EndObject();
    }
    static void Read(const Value& json, std::map<std::string, T>& out)
    {
        if (json.is_null()) return;
        if (!json.is_object()) Detail::ThrowMismatch("an object", json);
        std::map<std::string, T> map;
        for (const auto& [key, member] : json.get_ref<const Value::object_t&>()) {
            T element{};
            try {
                Json::Read(member, element);
            } catch (ReadError& error) {
                error.PrependKey(key);
                throw;
            }
            map.insert_or_assign(key, std::move(element));
        }
        out = std::move(map);
    }
};

template <typename T>
struct Adapter<std::optional<T>> {
    static Value Write(const std::optional<T>& value) { return value ? Json::Write(*value) : Value(nullptr); }
    static void WriteText(const std::optional<T>& value, TextWriter& writer)
    {
        if (value) Json::WriteText(*value, writer);
        else writer.Null();
    }
    static void Read(const Value& json, std::optional<T>& out)
    {
        if (json.is_null()) {
            out.reset();
            return;
        }
        T value{};
        Json::Read(json, value);
        out = std::move(value);
    }
};

// Shared identity exists only in memory; each pointer is written as its own object.
template <typename T>
struct Adapter<std::shared_ptr<T>> {
    static Value Write(const std::shared_ptr<T>& value) { return value ? Json::Write(*value) : Value(nullptr); }
    static void WriteText(const std::shared_ptr<T>& value, TextWriter& writer)
    {
        if (value) Json::WriteText(*value, writer);
        else writer.Null();
    }
    static void Read(const Value& json, std::shared_ptr<T>& out)
    {
        if (json.is_null()) {
            out.reset();
            return;
        }
        auto value = std::make_shared<T>();
        Json::Read(json, *value);
        out = std::move(value);
    }
};

// Writes a record's fields in declared order (usable from a custom Adapter).
template <Record T>
Value WriteFields(const T& record)
{
    Value json = Value::object();
    auto& members = json.get_ref<Value::object_t&>();
    std::apply(
        [&](const auto&... field) { (members.emplace_back(field.Name, Json::Write(record.*(field.Pointer))), ...); },
        FieldsOf<T>());
    return json;
}

// Reads a record's fields from a JSON object; members absent from it keep their values (nullable
// members become empty), a field's alias is read when the field itself is absent or null.
template <Record T>
void ReadFields(const Value& json, T& record)
{
    if (!json.is_object()) Detail::ThrowMismatch("an object", json);
    const auto& members = json.get_ref<const Value::object_t&>();
    std::size_t cursor = 0;
    auto readField = [&](const auto& field) {
        auto& target = record.*(field.Pointer);
        using Member = std::remove_cvref_t<decltype(target)>;
        std::string_view name = field.Name;
        const Value* member = Detail::FindMember(members, name, cursor);
        if constexpr (HasAliases<T>) {
            if (member == nullptr || member->is_null()) {
                for (const FieldAlias& alias : DetailerAliases(Tag<T>{})) {
                    if (alias.FieldName != name) continue;
                    std::size_t aliasCursor = 0;
                    if (const Value* legacy = Detail::FindMember(members, alias.Alias, aliasCursor);
                        legacy != nullptr && !legacy->is_null()) {
                        member = legacy;
                        name = alias.Alias;
                        break;
                    }
                }
            }
        }
        if (member != nullptr) Detail::ReadMember(*member, target, name);
        else if constexpr (IsNullable<Member>::value) target = Member{};
    };
    std::apply([&](const auto&... field) { (readField(field), ...); }, FieldsOf<T>());
}

template <Record T>
struct Adapter<T> {
    static Value Write(const T& record) { return WriteFields(record); }
    static void WriteText(const T& record, TextWriter& writer)
    {
        writer.BeginObject();
        std::apply(
            [&](const auto&... field) {
                ((writer.Key(field.Name), Json::WriteText(record.*(field.Pointer), writer)), ...);
            },
            FieldsOf<T>());
        writer.EndObject();
    }
    static void Read(const Value& json, T& out)
    {
        if (json.is_null()) return;
        ReadFields(json, out);
        if constexpr (requires { out.OnAfterRead(); }) out.OnAfterRead();
    }
};

} // namespace Engine::Json

#include "engine/serialize/JsonMath.h"
