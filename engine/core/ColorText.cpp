/*
 * Tries the hex form first, then a short table of names, and returns nothing when neither matches.
 */
#include "engine/core/ColorText.h"

#include <charconv>
#include <utility>

namespace Engine {

std::optional<Color> ColorText::Parse(std::string_view text)
{
    if (!text.empty() && text[0] == '#' && (text.size() == 7 || text.size() == 9)) {
        // Alpha starts at 255, so the six-digit form is opaque.
        unsigned channels[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < (text.size() - 1) / 2; ++i) {
            const char* begin = text.data() + 1 + i * 2;
            auto [ptr, ec] = std::from_chars(begin, begin + 2, channels[i], 16);
            // from_chars stops quietly at a bad character, so "1G" would parse as 1; checking the
            // end pointer demands both digits.
            if (ec != std::errc() || ptr != begin + 2)
                return std::nullopt;
        }
        return Color(static_cast<float>(channels[0]) / 255.0f, static_cast<float>(channels[1]) / 255.0f,
                     static_cast<float>(channels[2]) / 255.0f, static_cast<float>(channels[3]) / 255.0f);
    }
    // Names match exactly and in lower case only, while hex digits may be either case.
    static const std::pair<std::string_view, Color> Named[] = {
        {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},   {"green", Color::green()},
        {"blue", Color::blue()},   {"yellow", Color::yellow()}, {"orange", Color(1.0f, 0.5f, 0.0f, 1.0f)},
    };
    for (const auto& [name, color] : Named)
        if (text == name)
            return color;
    return std::nullopt;
}

} // namespace Engine
