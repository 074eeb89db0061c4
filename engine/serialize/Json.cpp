#include "engine/serialize/Json.h"

#include "engine/serialize/JsonTreeBuilder.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Engine::Json {

ReadError::ReadError(const std::string& detail) : std::runtime_error(detail), _detail(detail) {}

// "Sets" + "[1]" + "Level" reads as "Sets[1].Level".
void ReadError::Prepend(std::string segment)
{
    if (!_path.empty() && _path.front() != '[') segment += '.';
    _path = std::move(segment) + _path;
}

void ReadError::PrependMember(std::string_view name)
{
    Prepend(std::string(name));
}

void ReadError::PrependIndex(std::size_t index)
{
    std::string segment = std::to_string(index);
    segment.insert(segment.begin(), '[');
    segment.push_back(']');
    Prepend(std::move(segment));
}

void ReadError::PrependKey(std::string_view key)
{
    Prepend("[\"" + std::string(key) + "\"]");
}

std::string ReadError::Message() const
{
    return _path.empty() ? _detail : "at '" + _path + "': " + _detail;
}

namespace Detail {
namespace {

const char* KindName(const Value& json)
{
    switch (json.type()) {
    case Value::value_t::null: return "null";
    case Value::value_t::object: return "an object";
    case Value::value_t::array: return "an array";
    case Value::value_t::string: return "a string";
    case Value::value_t::boolean: return "a boolean";
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned:
    case Value::value_t::number_float: return "a number";
    default: return "an unsupported value";
    }
}

std::string ShortText(const Value& json)
{
    std::string text = json.dump(-1, ' ', false, Value::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

[[noreturn]] void ThrowOutOfRange(const Value& json)
{
    throw ReadError("the number " + ShortText(json) + " does not fit the member");
}

// The double that the shortest decimal form of value parses to: what we write for a float.
double ShortestAsDouble(float value)
{
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double result = 0.0;
    std::from_chars(buffer, end, result);
    return result;
}

} // namespace

void ThrowMismatch(const char* expected, const Value& found)
{
    throw ReadError(std::string("expected ") + expected + ", found " + KindName(found));
}

// Integers are taken from the parser's integer forms exactly; a float is accepted only when it
// holds a whole number in range (some writers emit 5.0 for 5).
std::int64_t ReadSigned(const Value& json, std::int64_t min, std::int64_t max)
{
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(max)) ThrowOutOfRange(json);
        return static_cast<std::int64_t>(value);
    }
    if (json.is_number_integer()) {
        auto value = json.get<std::int64_t>();
        if (value < min || value > max) ThrowOutOfRange(json);
        return value;
    }
    if (json.is_number_float()) {
        double value = json.get<double>();
        if (!std::isfinite(value) || std::trunc(value) != value) throw ReadError("expected a whole number, found " + ShortText(json));
        // 2^63 is exactly representable; anything at or above it does not fit int64.
        if (value < -9223372036854775808.0 || value >= 9223372036854775808.0) ThrowOutOfRange(json);
        auto whole = static_cast<std::int64_t>(value);
        if (whole < min || whole > max) ThrowOutOfRange(json);
        return whole;
    }
    ThrowMismatch("a whole number", json);
}

std::uint64_t ReadUnsigned(const Value& json, std::uint64_t max)
{
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (value > max) ThrowOutOfRange(json);
        return value;
    }
    if (json.is_number_integer()) ThrowOutOfRange(json); // a negative number
    if (json.is_number_float()) {
        double value = json.get<double>();
        if (!std::isfinite(value) || std::trunc(value) != value) throw ReadError("expected a whole number, found " + ShortText(json));
        if (value < 0.0 || value >= 18446744073709551616.0) ThrowOutOfRange(json);
        auto whole = static_cast<std::uint64_t>(value);
        if (whole > max) ThrowOutOfRange(json);
        return whole;
    }
    ThrowMismatch("a whole number", json);
}

// JSON has no NaN or infinity; they are written as null, which reads back as "keep".
Value WriteFloat(float value)
{
    if (!std::isfinite(value)) return nullptr;
    return ShortestAsDouble(value);
}

float ReadFloat(const Value& json)
{
    if (!json.is_number()) ThrowMismatch("a number", json);
    double value = json.get<double>();
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::fabs(value) > largest) {
        // The shortest form of the largest float lies just above it; beyond half an ulp is too big.
        constexpr double roundsToLargest = largest + 0x1p103;
        if (std::fabs(value) >= roundsToLargest) ThrowOutOfRange(json);
        return static_cast<float>(std::copysign(largest, value));
    }
    // The nearest float, or its neighbour whose shortest form is exactly what was written.
    float nearest = static_cast<float>(value);
    if (ShortestAsDouble(nearest) == value) return nearest;
    for (float neighbour : {std::nextafter(nearest, -INFINITY), std::nextafter(nearest, INFINITY)}) {
        if (std::isfinite(neighbour) && ShortestAsDouble(neighbour) == value) return neighbour;
    }
    return nearest;
}

double ReadDouble(const Value& json)
{
    if (!json.is_number()) ThrowMismatch("a number", json);
    return json.get<double>();
}

const Value* FindMember(const Value::object_t& members, std::string_view name, std::size_t& cursor)
{
    // Files usually hold members in declared order, so the search starts after the last hit.
    const std::size_t count = members.size();
    for (std::size_t step = 0; step < count; ++step) {
        std::size_t index = (cursor + step) % count;
        auto member = members.begin() + static_cast<std::ptrdiff_t>(index);
        if (member->first == name) {
            cursor = index + 1;
            return &member->second;
        }
    }
    return nullptr;
}

} // namespace Detail

std::string ToString(const Value& json, bool pretty)
{
    TextWriter writer(pretty);
    writer.Tree(json);
    return writer.Take();
}

bool TryParse(std::string_view text, Value& out, std::string& error, DuplicateNames duplicates)
{
    // Writing, copying and reading walk trees recursively, so a hostile file must not nest
    // deeper than any record could.
    try {
        Value parsed;
        JsonTreeBuilder builder(parsed, MaxDepth, duplicates);
        if (!Value::sax_parse(text.begin(), text.end(), &builder)) {
            error = "the text stopped parsing";
            return false;
        }
        out = std::move(parsed);
        return true;
    } catch (const ReadError& refused) {
        error = refused.Message();
    } catch (const Value::exception& parseError) {
        std::string message = parseError.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (auto tagEnd = message.find("] "); message.starts_with("[json.exception") && tagEnd != std::string::npos)
            message.erase(0, tagEnd + 2);
        error = message;
    }
    return false;
}

} // namespace Engine::Json
