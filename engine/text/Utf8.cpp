/*
 * Converts whole strings by looping over the header's per-character DecodeAt and EncodeTo.
 */
#include "engine/text/Utf8.h"

namespace Engine {

std::u32string Utf8::Decode(std::string_view text, Utf8Strictness strictness)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded next = DecodeAt(text, at, strictness);
        // Stepping a single byte keeps the loop moving and resynchronises at the next lead byte: a
        // text ending in E2 82 yields two replacements.
        if (next.Length == 0) {
            out.push_back(Replacement);
            ++at;
            continue;
        }
        out.push_back(next.Code);
        at += next.Length;
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    char bytes[4];
    for (const char32_t code : text)
        out.append(bytes, EncodeTo(code, bytes));
    return out;
}

} // namespace Engine
