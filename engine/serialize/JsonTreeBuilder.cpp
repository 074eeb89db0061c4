/*
 * Turns a parser's events into an ordered tree. Every value goes through Place, which puts it in
 * the root, at the end of the innermost open array, or in the member slot that key() prepared.
 * Enter places an empty container the same way and then pushes it on the _open stack, so later
 * events fill it where it lies until its end event pops it. Events must nest properly: key() and
 * the end events use the top of _open without checking that there is one.
 */
#include "engine/serialize/JsonTreeBuilder.h"

#include <utility>

namespace Engine::Json {
namespace {

// Below this many members a plain search is cheaper than keeping an index.
constexpr std::size_t IndexFromMembers = 16;

} // namespace

JsonTreeBuilder::JsonTreeBuilder(Value& root, int maxDepth, DuplicateNames duplicates)
    : _root(root), _maxDepth(maxDepth), _duplicates(duplicates)
{
}

bool JsonTreeBuilder::null()
{
    Place(nullptr);
    return true;
}

bool JsonTreeBuilder::boolean(bool value)
{
    Place(value);
    return true;
}

bool JsonTreeBuilder::number_integer(Value::number_integer_t value)
{
    Place(value);
    return true;
}

bool JsonTreeBuilder::number_unsigned(Value::number_unsigned_t value)
{
    Place(value);
    return true;
}

bool JsonTreeBuilder::number_float(Value::number_float_t value, const Value::string_t& /*text*/)
{
    Place(value);
    return true;
}

bool JsonTreeBuilder::string(Value::string_t& value)
{
    Place(std::move(value));
    return true;
}

bool JsonTreeBuilder::binary(Value::binary_t& value)
{
    Place(Value::binary(std::move(value)));
    return true;
}

bool JsonTreeBuilder::start_object(std::size_t /*elements*/)
{
    Enter(Value::object());
    return true;
}

bool JsonTreeBuilder::key(Value::string_t& name)
{
    Open& open = _open.back();
    // The members as the plain list the ordered map is: its own insert would search again.
    auto& members = static_cast<Value::object_t::Container&>(open.Container->get_ref<Value::object_t&>());
    std::size_t found = members.size();
    if (members.size() < IndexFromMembers) {
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].first == name) {
                found = i;
                break;
            }
    } else {
        // Built by the first name that finds 16 members already there; from then on each new name
        // is added below.
        if (open.Index.empty())
            for (std::size_t i = 0; i < members.size(); ++i) open.Index.emplace(members[i].first, i);
        // The index copies the name before the append below moves it away, and records the place
        // it is about to take.
        if (auto at = open.Index.find(name); at != open.Index.end()) found = at->second;
        else open.Index.emplace(name, members.size());
    }
    if (found == members.size()) members.emplace_back(std::move(name), nullptr);
    else if (_duplicates == DuplicateNames::Refuse) throw ReadError("the member name \"" + name + "\" is given twice");
    // Taken after the append, which may move the members in memory.
    _member = &members[found].second;
    *_member = nullptr;
    return true;
}

bool JsonTreeBuilder::end_object()
{
    _open.pop_back();
    return true;
}

bool JsonTreeBuilder::start_array(std::size_t /*elements*/)
{
    Enter(Value::array());
    return true;
}

bool JsonTreeBuilder::end_array()
{
    _open.pop_back();
    return true;
}

Value* JsonTreeBuilder::Place(Value&& value)
{
    if (_open.empty()) {
        _root = std::move(value);
        return &_root;
    }
    Value& container = *_open.back().Container;
    if (container.is_array()) {
        auto& elements = container.get_ref<Value::array_t&>();
        elements.push_back(std::move(value));
        return &elements.back();
    }
    *_member = std::move(value);
    return _member;
}

void JsonTreeBuilder::Enter(Value&& container)
{
    // With maxDepth 2, [[1]] passes and a third open bracket throws before anything is placed.
    if (static_cast<int>(_open.size()) >= _maxDepth) {
        std::string message = "nesting deeper than ";
        message += std::to_string(_maxDepth);
        message += " levels";
        throw ReadError(message);
    }
    // This address holds while the container is open, because its parent gains no element or
    // member until it closes.
    Value* placed = Place(std::move(container));
    _open.push_back({placed, {}});
}

} // namespace Engine::Json
