/*
 * Produces JSON text by appending to one string as values arrive, without needing a tree first.
 * Scalar and opening calls go through BeforeValue, which places the comma and line break, while
 * Key does that job for object members and sets a flag so that the value after it adds neither. A
 * stack of open levels records whether each is still empty and gives the indent depth. Begin and
 * End calls must therefore pair up, and each Key needs one value after it. Tree replays an already
 * built value through the same calls.
 */
#include "engine/serialize/JsonTextWriter.h"

#include <charconv>
#include <cmath>

namespace Engine::Json {
namespace {

constexpr int IndentWidth = 4;

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not valid.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // Continuation bytes (0x80 to 0xBF), 0xC0, 0xC1 and anything above 0xF4 cannot start a
    // sequence, so they give length 0.
    std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    // A sequence cut off by the end of the text is refused here, before the later bytes are
    // indexed.
    if (length == 0 || i + length > text.size()) return 0;
    // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

constexpr bool NeedsNoEscape(unsigned char c)
{
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// Appends text as a quoted JSON string that is valid UTF-8 whatever the input holds. An invalid
// byte is replaced singly and scanning resumes at the next one, so E2 82 followed by 'A' gives two
// replacement characters and then the 'A'.
void AppendEscaped(std::string& out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out.push_back('"');
    for (std::size_t i = 0; i < text.size();) {
        // Runs of plain printable ASCII, nearly all of a save's text, go in whole.
        std::size_t run = i;
        while (run < text.size() && NeedsNoEscape(static_cast<unsigned char>(text[run]))) ++run;
        if (run > i) {
            out.append(text.data() + i, run - i);
            i = run;
            if (i == text.size()) break;
        }
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out.push_back(Hex[c >> 4]);
                out.push_back(Hex[c & 0xF]);
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
        ++i;
    }
    out.push_back('"');
}

// Whole numbers keep a ".0" so the text still reads as a floating-point number.
template <typename T>
void AppendShortest(std::string& out, T value)
{
    char buffer[40];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
    // 5 becomes "5.0", while "0.5" and "1e+30" already show their kind. Negative zero becomes
    // "-0.0", which keeps its sign when parsed as a float.
    if (std::string_view(buffer, static_cast<std::size_t>(end - buffer)).find_first_of(".e") == std::string_view::npos)
        out += ".0";
}

template <typename T>
void AppendInteger(std::string& out, T value)
{
    // The longest 64-bit values take 20 characters, sign included, so the conversion always fits.
    char buffer[24];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

} // namespace

void TextWriter::NewLine()
{
    if (!_pretty) return;
    _out.push_back('\n');
    _out.append(_levels.size() * IndentWidth, ' ');
}

// After a key the separator is already written, so only the flag is cleared. At the top level
// there is nothing to separate. Otherwise the value is an array element: in [1,2] the first finds
// the level empty and the second adds the comma.
void TextWriter::BeforeValue()
{
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (_levels.empty()) return;
    Level& level = _levels.back();
    if (!level.Empty) _out.push_back(',');
    level.Empty = false;
    NewLine();
}

void TextWriter::Null()
{
    BeforeValue();
    _out += "null";
}

void TextWriter::Bool(bool value)
{
    BeforeValue();
    _out += value ? "true" : "false";
}

void TextWriter::Integer(std::int64_t value)
{
    BeforeValue();
    AppendInteger(_out, value);
}

void TextWriter::Unsigned(std::uint64_t value)
{
    BeforeValue();
    AppendInteger(_out, value);
}

void TextWriter::Float(float value)
{
    BeforeValue();
    // The shortest form is taken at float precision, so 0.1f is written as 0.1 and not with the
    // extra digits a widened double would show.
    if (std::isfinite(value)) AppendShortest(_out, value);
    else _out += "null";
}

void TextWriter::Double(double value)
{
    BeforeValue();
    if (std::isfinite(value)) AppendShortest(_out, value);
    else _out += "null";
}

void TextWriter::String(std::string_view text)
{
    BeforeValue();
    AppendEscaped(_out, text);
}

void TextWriter::BeginObject()
{
    BeforeValue();
    _out.push_back('{');
    // Pushed only after BeforeValue, which has to mark the enclosing level, not this new one, as
    // non-empty.
    _levels.push_back({true, true});
}

// Requires an open object, since the innermost level is used unchecked.
void TextWriter::Key(std::string_view name)
{
    Level& level = _levels.back();
    if (!level.Empty) _out.push_back(',');
    level.Empty = false;
    NewLine();
    AppendEscaped(_out, name);
    _out += _pretty ? ": " : ":";
    _afterKey = true;
}

void TextWriter::EndObject()
{
    bool empty = _levels.back().Empty;
    // Popping before NewLine puts the closing brace at the parent's indent; an empty object stays
    // "{}" on one line.
    _levels.pop_back();
    if (!empty) NewLine();
    _out.push_back('}');
}

void TextWriter::BeginArray()
{
    BeforeValue();
    _out.push_back('[');
    _levels.push_back({false, true});
}

void TextWriter::EndArray()
{
    bool empty = _levels.back().Empty;
    _levels.pop_back();
    if (!empty) NewLine();
    _out.push_back(']');
}

// Recurses once per nesting level, so stack use grows with the depth of the tree. Object members
// come out in their stored order.
void TextWriter::Tree(const nlohmann::ordered_json& value)
{
    using Kind = nlohmann::ordered_json::value_t;
    switch (value.type()) {
    case Kind::object:
        BeginObject();
        for (const auto& [name, member] : value.items()) {
            Key(name);
            Tree(member);
        }
        EndObject();
        break;
    case Kind::array:
        BeginArray();
        for (const auto& element : value) Tree(element);
        EndArray();
        break;
    case Kind::string: String(value.get_ref<const std::string&>()); break;
    case Kind::boolean: Bool(value.get<bool>()); break;
    case Kind::number_integer: Integer(value.get<std::int64_t>()); break;
    case Kind::number_unsigned: Unsigned(value.get<std::uint64_t>()); break;
    case Kind::number_float: Double(value.get<double>()); break;
    default: Null(); break; // null, discarded, binary
    }
}

} // namespace Engine::Json
