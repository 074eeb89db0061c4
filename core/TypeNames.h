#pragma once
// Readable names of C++ types for log lines ("Core::States::InitAppState" -> "InitAppState").
#include <string>
#include <typeinfo>

namespace Core {

// The demangled name with namespaces, e.g. "Core::States::InitAppState".
std::string FullTypeName(const std::type_info& type);
// The name without namespaces or template arguments' namespaces stripped: "InitAppState".
std::string ShortTypeName(const std::type_info& type);

} // namespace Core
