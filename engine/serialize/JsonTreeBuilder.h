#pragma once
// Builds the ordered tree from the parser's events. The library's own builder looks up every
// member name in all the members before it, so an object with many members took quadratic time
// (a 1 MB download of distinct names took minutes); here larger objects keep an index of their
// names. A repeated name keeps its first place and takes the last value, unless the builder
// was told to refuse repeated names.
#include "engine/serialize/Json.h"
#include "engine/serialize/JsonAdapter.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Json {

class JsonTreeBuilder {
public:
    // Opening a container when maxDepth are open already throws ReadError, as does a repeated
    // name when duplicates are refused.
    JsonTreeBuilder(Value& root, int maxDepth, DuplicateNames duplicates = DuplicateNames::LastWins);

    bool null();
    bool boolean(bool value);
    bool number_integer(Value::number_integer_t value);
    bool number_unsigned(Value::number_unsigned_t value);
    bool number_float(Value::number_float_t value, const Value::string_t& text);
    bool string(Value::string_t& value);
    bool binary(Value::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(Value::string_t& name);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();

    template <typename Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/, const Exception& error)
    {
        throw error;
    }

private:
    struct Open {
        Value* Container = nullptr;
        std::unordered_map<std::string, std::size_t> Index; // names to places, once the object is large
    };

    Value* Place(Value&& value);
    void Enter(Value&& container);

    Value& _root;
    int _maxDepth;
    DuplicateNames _duplicates;
    std::vector<Open> _open;
    Value* _member = nullptr; // where the value after a name goes
};

} // namespace Engine::Json
