#pragma once
// Composite formatting with positional "{0}" placeholders, as the game's texts are written.
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

template <typename... Args>
std::string Format(std::string_view pattern, Args&&... args)
{
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

} // namespace Engine
