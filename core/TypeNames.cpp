/*
 * Turns C++ type information into readable names, the short form being the full one cut after its
 * last "::" outside angle brackets.
 */
#include "core/TypeNames.h"

#include "engine/core/TypeName.h"

namespace Core {

std::string FullTypeName(const std::type_info& type)
{
    return Engine::TypeName(type);
}

std::string ShortTypeName(const std::type_info& type)
{
    std::string full = FullTypeName(type);
    // Keep only the last name outside template brackets.
    int depth = 0;
    // Stays 0 without a namespace, which returns the whole name. "A::Foo<B::C>" gives 3, hence
    // "Foo<B::C>".
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

} // namespace Core
