#pragma once
// The id a binding is found by. Ids are text; enum ids become "EnumType::value" so two enums
// (or an enum and a string) never collide.
#include "engine/core/TypeName.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename E>
    requires std::is_enum_v<E>
std::string EnumBindingId(E value)
{
    return TypeName<E>() + "::" + std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

class BindingId {
public:
    BindingId() = default;
    BindingId(const char* text) : _text(text ? text : "") {} // NOLINT: ids read as literals
    BindingId(std::string text) : _text(std::move(text)) {}  // NOLINT
    template <typename E>
        requires std::is_enum_v<E>
    BindingId(E value) : _text(EnumBindingId(value)) {} // NOLINT

    const std::string& text() const { return _text; }
    bool empty() const { return _text.empty(); }

    bool operator==(const BindingId&) const = default;
    auto operator<=>(const BindingId&) const = default;

private:
    std::string _text;
};

} // namespace Engine
