/*
 * Interns property names in one process-wide table: a map gives the id for a name, a deque gives
 * the name for an id, and PropertyToID grows both together.
 */
#include "engine/render/Shader.h"

#include <deque>
#include <unordered_map>

namespace Engine {
namespace {

// Interned names; ids are indexes, stable because a deque never moves its elements.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;
};

PropertyNames& Names()
{
    static PropertyNames names;
    return names;
}

} // namespace

int Shader::PropertyToID(std::string_view name)
{
    PropertyNames& table = Names();
    auto it = table.ids.find(std::string(name));
    if (it != table.ids.end())
        return it->second;
    // The next id is the count of names so far (0 for the first, 2 for the third), so it has to be
    // read before the append.
    int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(table.names.back(), id);
    return id;
}

const std::string& Shader::PropertyName(int id)
{
    static const std::string empty;
    PropertyNames& table = Names();
    if (id < 0 || id >= static_cast<int>(table.names.size()))
        return empty;
    return table.names[static_cast<std::size_t>(id)];
}

} // namespace Engine
