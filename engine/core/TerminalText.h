#pragma once
// Log lines carry the UI's rich-text tags ("<color=green>Saving</color>"). On a terminal the
// colour and bold tags become ANSI escapes (24-bit colour); anywhere else, a file or a pipe,
// the tags are dropped. Size and sprite tags are dropped in both. Anything else in angle
// brackets stays as text, as on a label.
#include <cstdio>
#include <string>
#include <string_view>

namespace Engine {

class TerminalText {
public:
    enum class Style { Plain, Ansi };

    static std::string Render(std::string_view text, Style style);
    // Ansi when the stream is a terminal.
    static Style StyleFor(std::FILE* stream);
};

} // namespace Engine
