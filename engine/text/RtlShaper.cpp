#include "engine/text/RtlShaper.h"

#include <fribidi.h>

#include <optional>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// A rich-text tag stands in the bidi pass as one neutral object character, so it keeps its
// place between the runs around it and is never reversed letter by letter.
constexpr FriBidiChar TagPlaceholder = 0xFFFC;

struct Tag {
    std::string text;
    std::string name; // without '/' and attributes
    bool closing = false;
};

// A tag at pos ("<b>", "</color>", "<size=40>", "<sprite=3>"), or none.
std::optional<Tag> ReadTag(std::string_view line, size_t pos)
{
    if (line[pos] != '<')
        return std::nullopt;
    const size_t end = line.find('>', pos);
    if (end == std::string_view::npos)
        return std::nullopt;
    Tag tag;
    tag.text = std::string(line.substr(pos, end - pos + 1));
    size_t i = pos + 1;
    if (i < end && line[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < end && line[i] != '=') {
        const char c = line[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'))
            return std::nullopt;
        tag.name += c;
        ++i;
    }
    if (tag.name.empty())
        return std::nullopt;
    return tag;
}

bool IsOpening(const std::string& token, const std::string& name)
{
    return token.size() > name.size() + 1 && token[0] == '<' && token.compare(1, name.size(), name) == 0 &&
           (token[name.size() + 1] == '>' || token[name.size() + 1] == '=');
}

// Reversing a right-to-left run puts a closing tag before its opening one: swap such pairs back.
void RepairTagPairs(std::vector<std::string>& tokens, const std::vector<std::optional<Tag>>& tags)
{
    std::vector<std::string> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!tags[i])
            continue;
        const Tag& tag = *tags[i];
        if (!tag.closing) {
            open.push_back(tag.name);
            continue;
        }
        if (!open.empty() && open.back() == tag.name) {
            open.pop_back();
            continue;
        }
        for (size_t j = i + 1; j < tokens.size(); ++j) {
            if (tags[j] && !tags[j]->closing && tags[j]->name == tag.name && IsOpening(tokens[j], tag.name)) {
                std::swap(tokens[i], tokens[j]);
                open.push_back(tag.name);
                break;
            }
        }
    }
}

std::string ToUtf8(FriBidiChar c)
{
    char buffer[8] = {};
    const FriBidiStrIndex written = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, &c, 1, buffer);
    return std::string(buffer, static_cast<size_t>(written));
}

std::string ShapeLine(std::string_view line)
{
    if (line.empty())
        return {};

    // Tags out, one placeholder each.
    std::vector<Tag> lineTags;
    std::string stripped;
    for (size_t pos = 0; pos < line.size();) {
        if (auto tag = ReadTag(line, pos)) {
            pos += tag->text.size();
            lineTags.push_back(std::move(*tag));
            stripped += "\xEF\xBF\xBC";
        } else {
            stripped += line[pos++];
        }
    }

    std::vector<FriBidiChar> logical(stripped.size() + 1);
    const FriBidiStrIndex length = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, stripped.data(), static_cast<FriBidiStrIndex>(stripped.size()), logical.data());
    if (length <= 0)
        return std::string(line);

    // Which tag each placeholder stands for, by logical index.
    std::vector<int> tagAt(static_cast<size_t>(length), -1);
    for (FriBidiStrIndex i = 0, next = 0; i < length; ++i) {
        if (logical[static_cast<size_t>(i)] == TagPlaceholder && next < static_cast<FriBidiStrIndex>(lineTags.size()))
            tagAt[static_cast<size_t>(i)] = next++;
    }

    std::vector<FriBidiChar> visual(static_cast<size_t>(length) + 1);
    std::vector<FriBidiStrIndex> visualToLogical(static_cast<size_t>(length));
    FriBidiParType baseDirection = FRIBIDI_PAR_RTL;
    // log2vis runs the Arabic joining and shaping as well as the reordering.
    if (!fribidi_log2vis(logical.data(), length, &baseDirection, visual.data(), nullptr, visualToLogical.data(), nullptr))
        return std::string(line);

    std::vector<std::string> tokens;
    std::vector<std::optional<Tag>> tokenTags;
    for (FriBidiStrIndex v = 0; v < length; ++v) {
        const FriBidiChar c = visual[static_cast<size_t>(v)];
        // A ligature (lam-alef) leaves a fill character where its second letter was.
        if (c == FRIBIDI_CHAR_FILL)
            continue;
        const int tag = tagAt[static_cast<size_t>(visualToLogical[static_cast<size_t>(v)])];
        if (tag >= 0) {
            tokens.push_back(lineTags[static_cast<size_t>(tag)].text);
            tokenTags.push_back(lineTags[static_cast<size_t>(tag)]);
        } else {
            tokens.push_back(ToUtf8(c));
            tokenTags.emplace_back();
        }
    }
    RepairTagPairs(tokens, tokenTags);

    std::string out;
    out.reserve(line.size() * 2);
    for (const auto& token : tokens)
        out += token;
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
