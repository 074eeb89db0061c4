/*
 * Pins down how UTF-8 bytes become code points and back, in a strict and a lenient reading. A
 * table feeds the same bytes to Decode in both modes, so each row shows where the two agree and
 * where they part. Separate tests cover the default mode, the length reported by DecodeAt and the
 * round trip through Encode.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Utf8;
using Engine::Utf8Strictness;

namespace {

constexpr char32_t Bad = Utf8::Replacement;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string strict;
    std::u32string lenient;
};

// A lone zero is written as {U'\0'} because a string built from the literal U"\0" would end at the
// zero and be empty. Literals such as "\x82" "A" are split because a hex escape takes in all hex
// digits that follow, and A is one.
const DecodeCase Cases[] = {
    {"ascii", "Az", U"Az", U"Az"},
    {"two bytes", "\xC3\xA9", U"\u00E9", U"\u00E9"},
    {"three bytes", "\xE2\x82\xAC", U"\u20AC", U"\u20AC"},
    {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600", U"\U0001F600"},
    {"last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", U"\U0010FFFF"},
    // Well formed bit for bit, not valid UTF-8: only the lenient reader takes them.
    {"overlong two bytes", "\xC0\x80", {Bad, Bad}, {U'\0'}},
    {"overlong three bytes", "\xE0\x80\xAF", {Bad, Bad, Bad}, U"/"},
    {"overlong four bytes", "\xF0\x80\x80\xAF", {Bad, Bad, Bad, Bad}, U"/"},
    {"high surrogate", "\xED\xA0\x80", {Bad, Bad, Bad}, {char32_t{0xD800}}},
    {"low surrogate", "\xED\xBF\xBF", {Bad, Bad, Bad}, {char32_t{0xDFFF}}},
    {"past the last code point", "\xF4\x90\x80\x80", {Bad, Bad, Bad, Bad}, {char32_t{0x110000}}},
    // Malformed in both modes, one replacement per byte that cannot be read.
    {"truncated at the end", "\xE2\x82", {Bad, Bad}, {Bad, Bad}},
    {"truncated before ascii", "\xE2\x82" "A", {Bad, Bad, U'A'}, {Bad, Bad, U'A'}},
    {"lone continuation byte", "\x80" "a", {Bad, U'a'}, {Bad, U'a'}},
    {"five-byte lead", "\xF8\x88\x80\x80\x80", {Bad, Bad, Bad, Bad, Bad}, {Bad, Bad, Bad, Bad, Bad}},
    {"byte never in UTF-8", "\xFF", {Bad}, {Bad}},
    {"bad byte mid-text", "a\xFE" "b", {U'a', Bad, U'b'}, {U'a', Bad, U'b'}},
};

class Utf8DecodeTable : public ::testing::TestWithParam<DecodeCase> {};

// Test names may not hold spaces or dashes, so "five-byte lead" becomes five_byte_lead. Names must
// stay distinct after this replacement.
std::string CaseName(const ::testing::TestParamInfo<DecodeCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ' || c == '-') c = '_';
    return name;
}

} // namespace

TEST_P(Utf8DecodeTable, EachStrictnessReadsTheBytesItsOwnWay)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(Utf8::Decode(c.bytes, Utf8Strictness::Strict), c.strict);
    EXPECT_EQ(Utf8::Decode(c.bytes, Utf8Strictness::Lenient), c.lenient);
}

INSTANTIATE_TEST_SUITE_P(Table, Utf8DecodeTable, ::testing::ValuesIn(Cases), CaseName);

TEST(Utf8, DecodeIsLenientUnlessTold)
{
    // A lone surrogate tells the modes apart: the strict reader would give three replacements
    // here.
    EXPECT_EQ(Utf8::Decode("\xED\xA0\x80"), std::u32string{char32_t{0xD800}});
}

TEST(Utf8, DecodeAtGivesTheLengthOrZeroForMalformed)
{
    EXPECT_EQ(Utf8::DecodeAt("\xE2\x82\xAC!", 0, Utf8Strictness::Strict).Length, 3u);
    // Offset 3 is the '!' just past the three-byte sign, so adding Length to the offset lands on
    // the next character.
    EXPECT_EQ(Utf8::DecodeAt("\xE2\x82\xAC!", 3, Utf8Strictness::Strict).Length, 1u);
    // Zero marks bytes the chosen mode refuses, so a caller that steps by Length has to move on by
    // itself.
    EXPECT_EQ(Utf8::DecodeAt("\xC0\x80", 0, Utf8Strictness::Strict).Length, 0u);
    EXPECT_EQ(Utf8::DecodeAt("\xC0\x80", 0, Utf8Strictness::Lenient).Length, 2u);
}

TEST(Utf8, EncodeRoundTripsEveryLength)
{
    // One character each of one, two and three bytes, then two of four bytes, the last being the
    // highest code point.
    const std::u32string text = U"a\u00E9\u20AC\U0001F600\U0010FFFF";
    EXPECT_EQ(Utf8::Encode(text), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    EXPECT_EQ(Utf8::Decode(Utf8::Encode(text), Utf8Strictness::Strict), text);
}
