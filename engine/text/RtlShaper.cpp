#include "engine/text/RtlShaper.h"

#include <fribidi.h>

#include <vector>

namespace Engine {

namespace {

std::string ShapeLine(std::string_view line)
{
    if (line.empty())
        return {};
    std::vector<FriBidiChar> logical(line.size() + 1);
    const FriBidiStrIndex length = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, line.data(), static_cast<FriBidiStrIndex>(line.size()), logical.data());
    if (length <= 0)
        return std::string(line);

    std::vector<FriBidiChar> visual(static_cast<size_t>(length) + 1);
    FriBidiParType baseDirection = FRIBIDI_PAR_RTL;
    // log2vis runs the Arabic joining and shaping as well as the reordering.
    if (!fribidi_log2vis(logical.data(), length, &baseDirection, visual.data(), nullptr, nullptr, nullptr))
        return std::string(line);

    // A ligature (lam-alef) leaves a fill character where its second letter was.
    FriBidiStrIndex kept = 0;
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        if (visual[static_cast<size_t>(i)] != FRIBIDI_CHAR_FILL)
            visual[static_cast<size_t>(kept++)] = visual[static_cast<size_t>(i)];
    }

    std::string out(static_cast<size_t>(kept) * 4 + 1, '\0');
    const FriBidiStrIndex written = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), kept, out.data());
    out.resize(static_cast<size_t>(written));
    return out;
}

} // namespace

std::string RtlShaper::Shape(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        result += ShapeLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        result += '\n';
        start = end + 1;
    }
    return result;
}

} // namespace Engine
