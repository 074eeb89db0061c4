/*
 * Pins down the scrambled text format: UTF-8 input is taken as 16-bit units, each is XORed with
 * Key, and the result is written as UTF-8 behind the marker "vq_". Decrypt drops three units and
 * applies the same XOR, which undoes itself. This works only while Key leaves surrogates paired,
 * so that is tested first.
 */
#include "core/save/StringEncryptionHelper.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

using Persistent::StringEncryptionHelper;

bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
bool IsHigh(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

TEST(StringEncryptionHelper, KeyKeepsEveryUnitInItsClass)
{
    // The counter is char32_t because a 16-bit one would wrap at 0xFFFF and never end the loop. A
    // unit that changed class would leave half a surrogate pair, which UTF-8 can't encode.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const char32_t scrambled = unit ^ StringEncryptionHelper::Key;
        ASSERT_EQ(IsSurrogate(scrambled), IsSurrogate(unit)) << std::hex << static_cast<unsigned>(unit);
        if (IsSurrogate(unit)) {
            ASSERT_EQ(IsHigh(scrambled), IsHigh(unit)) << std::hex << static_cast<unsigned>(unit);
        }
    }
    // Zero would pass the loop above but leave the text unscrambled.
    EXPECT_NE(StringEncryptionHelper::Key, 0);
}

TEST(StringEncryptionHelper, ScrambledTextStartsWithTheMarkerAndComesBack)
{
    // The NUL is built as a separate string, since a literal starting with it would convert to an
    // empty string.
    for (const std::string& text : {std::string(), std::string("{\n    \"Gold\": 100\n}"),
                                   std::string("Ünïcødé \xD0\x96 \xE2\x82\xAC \xF0\x9F\x9A\x97 end"),
                                   std::string(1, '\0') + "nul"}) {
        const std::string scrambled = StringEncryptionHelper::Encrypt(text);
        ASSERT_EQ(scrambled.rfind("vq_", 0), 0u);
        // Searching for an empty string finds it at position 0, so that case is left out.
        if (!text.empty()) {
            EXPECT_EQ(scrambled.find(text), std::string::npos);
        }
        EXPECT_EQ(StringEncryptionHelper::Decrypt(scrambled), text);
    }
}

TEST(StringEncryptionHelper, EveryUnitIsCombinedWithTheKey)
{
    // 'A' (0x41) ^ 0x2A7 = U+02E6; U+1F697 is the pair D83D DE97, each unit combined.
    EXPECT_EQ(StringEncryptionHelper::Encrypt("A"), "vq_\xCB\xA6");
    // D83D becomes DA9A and DE97 becomes DC30. Together they make U+B6830, written as F2 B6 A0 B0.
    const char32_t high = 0xD83D ^ StringEncryptionHelper::Key;
    const char32_t low = 0xDE97 ^ StringEncryptionHelper::Key;
    const char32_t code = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    const std::string expected{'v', 'q', '_', static_cast<char>(0xF0 | (code >> 18)),
                               static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
                               static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
    EXPECT_EQ(StringEncryptionHelper::Encrypt("\xF0\x9F\x9A\x97"), expected);
}

TEST(StringEncryptionHelper, BadBytesAreReplacedWhenScrambling)
{
    // The literals are split because "\xFFb" would be read as one hex escape. The byte FF is never
    // valid UTF-8 and comes back as U+FFFD, so such text doesn't survive the round trip.
    const std::string text = std::string("a") + "\xFF" + "b";
    EXPECT_EQ(StringEncryptionHelper::Decrypt(StringEncryptionHelper::Encrypt(text)), std::string("a") + "\xEF\xBF\xBD" + "b");
}

TEST(StringEncryptionHelper, DecryptDropsThreeUnitsUnlookedAtAndRefusesWhatItCannotRead)
{
    // Cutting three bytes equals cutting three units here, as the marker is ASCII.
    const std::string body = StringEncryptionHelper::Encrypt("{}").substr(3);
    EXPECT_EQ(StringEncryptionHelper::Decrypt("abc" + body), "{}");
    EXPECT_EQ(StringEncryptionHelper::Decrypt("\xC3\xA9\xC3\xA9\xC3\xA9" + body), "{}") << "units, not bytes";
    EXPECT_EQ(StringEncryptionHelper::Decrypt("vq_"), "");
    EXPECT_EQ(StringEncryptionHelper::Decrypt("vq"), std::nullopt);
    EXPECT_EQ(StringEncryptionHelper::Decrypt(""), std::nullopt);
    EXPECT_EQ(StringEncryptionHelper::Decrypt("vq_\xFF"), std::nullopt);
    EXPECT_EQ(StringEncryptionHelper::Decrypt("vq_\xED\xA0\x80"), std::nullopt) << "encoded surrogate";
    EXPECT_EQ(StringEncryptionHelper::Decrypt("vq_\xC0\xAF"), std::nullopt) << "overlong form";
    // The third unit dropped is the high half of the pair, which leaves its low half alone at the
    // start.
    EXPECT_EQ(StringEncryptionHelper::Decrypt("vq\xF0\x9F\x9A\x97" + body), std::nullopt) << "skip splits a pair";
    EXPECT_EQ(StringEncryptionHelper::Decrypt("v\xF0\x9F\x9A\x97" + body), "{}") << "a pair counts two units";
}

TEST(StringEncryptionHelper, LongTextScramblesEachCodePointAsAloneWhereverItFalls)
{
    // Mixed widths and a bad byte, shifted so that every kind of sequence meets the writer's
    // buffer boundaries somewhere; scrambling works per code point, so each piece scrambled
    // alone is the oracle.
    const std::string pieces[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x9A\x97", "\xFF", "{\n    \"Gold\": 1"};
    for (std::size_t shift = 0; shift < 5; ++shift) {
        std::string text(shift, 'x');
        std::string expected = StringEncryptionHelper::Encrypt(text);
        for (int i = 0; i < 700; ++i) {
            // Since 7 leaves remainder 1 modulo 6, the pieces follow in order, starting at the one
            // numbered shift. A piece must not end inside a sequence, or its bytes would read
            // differently alone than joined.
            const std::string& piece = pieces[(i * 7 + shift) % std::size(pieces)];
            text += piece;
            expected += StringEncryptionHelper::Encrypt(piece).substr(3);
        }
        ASSERT_EQ(StringEncryptionHelper::Encrypt(text), expected) << "shift " << shift;
    }
}

TEST(StringEncryptionHelper, EncryptIntoReplacesWhatTheBufferHeld)
{
    // The old content is far longer than the five-byte result, so leftover or appended text would
    // show.
    std::string buffer(5000, 'z');
    StringEncryptionHelper::EncryptInto("A", buffer);
    EXPECT_EQ(buffer, "vq_\xCB\xA6");
}

} // namespace
