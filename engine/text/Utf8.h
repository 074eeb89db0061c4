#pragma once
// UTF-8 to code points. Malformed bytes decode as U+FFFD, one per bad byte, so a broken string
// still shows where it broke instead of vanishing.
#include <string>
#include <string_view>

namespace Engine {

class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
};

} // namespace Engine
