#pragma once
// Readable type names for error messages and logs: the demangled name with namespaces,
// e.g. "Engine::DiContainer".
#include <string>
#include <typeinfo>

namespace Engine {

std::string TypeName(const std::type_info& type);

template <typename T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace Engine
