#pragma once
// Turns right-to-left text (Arabic) from logical order into what a left-to-right label must draw:
// letters in their joined presentation forms, runs reordered into visual order, line by line.
#include <string>
#include <string_view>

namespace Engine {

class RtlShaper {
public:
    // UTF-8 in, UTF-8 out. Each line is its own paragraph with a right-to-left base direction;
    // embedded left-to-right runs (digits, Latin words) keep their own order. Rich-text tags
    // ("<b>", "<color=red>", "<sprite=2>") stay whole, and each opening tag still comes
    // before its closing one.
    static std::string Shape(std::string_view text);
};

} // namespace Engine
