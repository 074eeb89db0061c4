#pragma once
// Writes JSON text straight from values, without building a tree first (saves are written
// often). Pretty output puts every member and element on its own line, indented 4 spaces.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json {

class TextWriter {
public:
    explicit TextWriter(bool pretty) : _pretty(pretty) {}
    // Writes into buffer, emptied first: its room is kept, so a caller writing often reuses it.
    TextWriter(bool pretty, std::string buffer) : _out(std::move(buffer)), _pretty(pretty) { _out.clear(); }

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Float(float value);   // shortest text that reads back as the same float; NaN/inf as null
    void Double(double value); // shortest text that reads back as the same double
    void String(std::string_view text); // invalid UTF-8 becomes U+FFFD

    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    // A whole tree, formatted the same way.
    void Tree(const nlohmann::ordered_json& value);

    std::string Take() { return std::move(_out); }

private:
    struct Level {
        bool IsObject;
        bool Empty;
    };

    void BeforeValue();
    void NewLine();

    std::string _out;
    std::vector<Level> _levels;
    bool _pretty;
    bool _afterKey = false;
};

} // namespace Engine::Json
