/*
 * Turns marked-up label text into a flat list of elements, one per kept character or sprite, each
 * carrying the style in force where it stands. Parse walks the text from left to right and offers
 * each bracketed run to apply, which either acts on it or refuses it so that it stays as text. The
 * style state is shared by both lambdas: apply changes it and emit reads it, so a tag affects the
 * elements after it and not those already in the list.
 */
#include "engine/ui/RichText.h"

#include "engine/core/ColorText.h"

#include <charconv>
#include <string>

namespace Engine {
namespace {

// Tag names and numbers are plain ASCII, so any other character becomes 0x7F, which matches none
// of them. One character in gives one character out.
std::string Narrow(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '\x7f');
    return out;
}

// The whole string has to be a number: "12" parses, while "12px" stops at the "p" and an empty
// string fails outright, both giving nothing.
std::optional<float> ParseNumber(const std::string& text)
{
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// Each style has its own stack or depth, so closing one tag brings back the enclosing value of
// that style alone, and tags may overlap without being strictly nested.
struct State {
    std::vector<std::optional<Color>> Colors;
    std::vector<float> Sizes;
    int BoldDepth = 0;
};

} // namespace

std::optional<Color> RichText::ParseColor(std::u32string_view value)
{
    return ColorText::Parse(Narrow(value));
}

std::vector<RichElement> RichText::Parse(std::u32string_view text, float baseSize, bool richText)
{
    std::vector<RichElement> out;
    State state;
    auto emit = [&](char32_t codepoint, int sprite) {
        RichElement e;
        e.Codepoint = codepoint;
        e.Sprite = sprite;
        e.Bold = state.BoldDepth > 0;
        e.Size = state.Sizes.empty() ? baseSize : state.Sizes.back();
        e.Tint = state.Colors.empty() ? std::nullopt : state.Colors.back();
        out.push_back(e);
    };
    // A tag understood: updates the state (or emits a sprite) and returns true.
    auto apply = [&](std::u32string_view tag) {
        // The empty check protects tag[0] for "<>", which then matches no name and stays as text.
        const bool closing = !tag.empty() && tag[0] == U'/';
        const std::u32string_view body = closing ? tag.substr(1) : tag;
        const std::size_t eq = body.find(U'=');
        const std::string name = Narrow(body.substr(0, eq));
        const std::u32string_view value = eq == std::u32string_view::npos ? std::u32string_view{} : body.substr(eq + 1);
        if (closing) {
            if (!value.empty() || (name != "color" && name != "b" && name != "size"))
                return false;
            if (name == "color" && !state.Colors.empty())
                state.Colors.pop_back();
            else if (name == "b" && state.BoldDepth > 0)
                --state.BoldDepth;
            else if (name == "size" && !state.Sizes.empty())
                state.Sizes.pop_back();
            return true;
        }
        if (name == "b" && eq == std::u32string_view::npos) {
            ++state.BoldDepth;
            return true;
        }
        if (name == "color") {
            std::optional<Color> color = ParseColor(value);
            if (!color)
                return false;
            state.Colors.push_back(color);
            return true;
        }
        if (name == "size") {
            std::string number = Narrow(value);
            const bool percent = !number.empty() && number.back() == '%';
            if (percent)
                number.pop_back();
            std::optional<float> size = ParseNumber(number);
            if (!size || *size <= 0.0f)
                return false;
            // A percentage is taken of the label's base size, not of the enclosing size: with a
            // base of 20, "150%" gives 30 even inside a size of 40.
            state.Sizes.push_back(percent ? baseSize * *size / 100.0f : *size);
            return true;
        }
        if (name == "sprite") {
            int index = -1;
            const std::string number = Narrow(value);
            auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
            if (ec != std::errc() || ptr != number.data() + number.size() || index < 0)
                return false;
            emit(0, index);
            return true;
        }
        return false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == U'<') {
            const std::size_t close = text.find(U'>', i + 1);
            // When apply refuses, just the "<" is emitted and scanning goes on at the next
            // character. In "<<b>" the first attempt sees "<b" and fails, then the second "<"
            // starts a valid tag.
            if (close != std::u32string_view::npos && apply(text.substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        emit(text[i], -1);
    }
    return out;
}

} // namespace Engine
