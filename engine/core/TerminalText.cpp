/*
 * Copies text to the output while reading rich-text tags out of it, keeping the open colours and
 * bold depth in a Markup. Render cuts out each tag body, Apply updates that state and says what
 * becomes of the tag, and Write emits the resulting style for a terminal. Plain output goes
 * through the same parsing but writes no escapes.
 */
#include "engine/core/TerminalText.h"

#include "engine/core/ColorText.h"

#include <optional>
#include <unistd.h>
#include <vector>

namespace Engine {
namespace {

enum class Tag { NotOurs, Dropped, Styles };

struct Markup {
    std::vector<Color> colors; // open colour tags, innermost last
    int boldDepth = 0;
    bool styled = false;       // an escape is in effect

    // Applies a tag body (between the angle brackets).
    Tag Apply(std::string_view tag)
    {
        if (!tag.empty() && tag[0] == '/') {
            const std::string_view name = tag.substr(1);
            if (name == "color") {
                // A closing tag with nothing open changes nothing but is still removed from the
                // text.
                if (!colors.empty())
                    colors.pop_back();
                return Tag::Styles;
            }
            if (name == "b") {
                if (boldDepth > 0)
                    --boldDepth;
                return Tag::Styles;
            }
            return name == "size" ? Tag::Dropped : Tag::NotOurs;
        }
        if (tag == "b") {
            ++boldDepth;
            return Tag::Styles;
        }
        const std::size_t eq = tag.find('=');
        if (eq == std::string_view::npos)
            return Tag::NotOurs;
        const std::string_view name = tag.substr(0, eq);
        if (name == "color") {
            const std::optional<Color> color = ColorText::Parse(tag.substr(eq + 1));
            // A colour that cannot be parsed leaves the whole tag visible as text.
            if (!color)
                return Tag::NotOurs;
            colors.push_back(*color);
            return Tag::Styles;
        }
        return name == "size" || name == "sprite" ? Tag::Dropped : Tag::NotOurs;
    }

    // One escape that sets the whole current style.
    void Write(std::string& out)
    {
        // Starts from a reset, so closing an inner colour brings back the outer one and keeps
        // bold: bold alone writes 0;1.
        out += "\x1b[0";
        if (boldDepth > 0)
            out += ";1";
        if (!colors.empty()) {
            const Color32 c(colors.back());
            out += ";38;2;" + std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b);
        }
        out += "m";
        styled = boldDepth > 0 || !colors.empty();
    }
};

} // namespace

std::string TerminalText::Render(std::string_view text, Style style)
{
    std::string out;
    out.reserve(text.size());
    Markup markup;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            const Tag tag = close == std::string_view::npos ? Tag::NotOurs : markup.Apply(text.substr(i + 1, close - i - 1));
            if (tag != Tag::NotOurs) {
                if (tag == Tag::Styles && style == Style::Ansi)
                    markup.Write(out);
                // Lands on the closing bracket, and the loop's increment steps past it. A tag that
                // is not ours emits only its opening bracket, so a real tag further inside is
                // still found.
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    // Resets a style left open at the end, so it does not run on into later output. Only Write
    // sets styled, and it clears it again once all tags are closed.
    if (markup.styled && style == Style::Ansi)
        out += "\x1b[0m";
    return out;
}

TerminalText::Style TerminalText::StyleFor(std::FILE* stream)
{
    return stream != nullptr && isatty(fileno(stream)) ? Style::Ansi : Style::Plain;
}

} // namespace Engine
