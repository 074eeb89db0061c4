/*
 * Checks how a Guid converts between its 16 bytes and text, how new ids are made and how ids
 * compare. Bytes counting from 0 to 15 serve as the sample, because each printed pair then tells
 * which byte it came from. New ids must not draw from Random, the generator that the game uses, so
 * the tests compare its state before and after. Comparison has to agree with the order of the
 * printed text, which differs from the order of the raw bytes.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/Guid.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include <map>
#include <set>
#include <unordered_set>

using namespace Engine;

namespace {

Guid::Bytes CountingBytes()
{
    Guid::Bytes bytes{};
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i);
    }
    return bytes;
}

} // namespace

TEST(Guid, TextUsesLittleEndianFirstGroups)
{
    const Guid id(CountingBytes());
    // The first three groups print their bytes reversed: 0 to 3 as 03020100, 4 and 5 as 0504, 6
    // and 7 as 0706. The last two groups keep byte order.
    EXPECT_EQ(id.ToString(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
    EXPECT_EQ(Guid::Parse("03020100-0504-0706-0809-0a0b0c0d0e0f").ToByteArray(), CountingBytes());
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid().IsEmpty());
}

TEST(Guid, ParseAcceptedAndRejectedForms)
{
    const Guid expected(CountingBytes());
    // Upper case, missing hyphens, a matching pair of braces or parentheses, and surrounding white
    // space are all accepted.
    const char* accepted[] = {
        "03020100-0504-0706-0809-0a0b0c0d0e0f", "03020100-0504-0706-0809-0A0B0C0D0E0F",
        "030201000504070608090a0b0c0d0e0f",     "{03020100-0504-0706-0809-0a0b0c0d0e0f}",
        "(03020100-0504-0706-0809-0a0b0c0d0e0f)", "  03020100-0504-0706-0809-0a0b0c0d0e0f\n",
    };
    for (const char* text : accepted) {
        Guid parsed;
        EXPECT_TRUE(Guid::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, expected) << text;
    }
    // Near misses: one digit short, a "g", a hyphen moved by one place, underscores, an unclosed
    // brace and extra digits at the end.
    const char* rejected[] = {
        "", "03020100-0504-0706-0809-0a0b0c0d0e0", "03020100-0504-0706-0809-0a0b0c0d0e0g",
        "0302010-00504-0706-0809-0a0b0c0d0e0f", "03020100_0504_0706_0809_0a0b0c0d0e0f", "{03020100-0504-0706-0809-0a0b0c0d0e0f",
        "03020100-0504-0706-0809-0a0b0c0d0e0f00",
    };
    for (const char* text : rejected) {
        // Starts with a real value, so the empty result below proves that a failed parse clears
        // its output.
        Guid parsed(CountingBytes());
        EXPECT_FALSE(Guid::TryParse(text, parsed)) << text;
        EXPECT_TRUE(parsed.IsEmpty()) << text;
        EXPECT_THROW(Guid::Parse(text), FormatException) << text;
    }
}

TEST(Guid, NewGuidIsVersionFourAndLeavesTheGameRandomAlone)
{
    Random::InitState(5);
    const Random::State before = Random::GetState();
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 200; ++i) {
        const Guid id = Guid::NewGuid();
        const std::string text = id.ToString();
        ASSERT_EQ(text.size(), 36u);
        // Position 14 is the first digit of the third group, after 8 digits, a hyphen, 4 digits
        // and a hyphen. It holds the version.
        EXPECT_EQ(text[14], '4') << text;
        // Position 19 opens the fourth group. The variant fixes its top two bits to 10, which
        // leaves 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(Guid::Parse(text), id);
        EXPECT_TRUE(seen.insert(id).second);
    }
    EXPECT_EQ(Random::GetState(), before);
}

TEST(Guid, SeededIdsRepeatAndStillLeaveTheGameRandomAlone)
{
    // Reseeds the id generator and draws three ids, so equal seeds must give equal lists.
    const auto draw = [](std::uint64_t seed) {
        Guid::SeedIds(seed);
        std::vector<std::string> ids;
        for (int i = 0; i < 3; ++i) ids.push_back(Guid::NewGuid().ToString());
        return ids;
    };
    Random::InitState(5);
    const Random::State before = Random::GetState();
    const auto first = draw(7);
    EXPECT_EQ(draw(7), first);
    EXPECT_NE(draw(8), first);
    // Guards against a seeded generator that repeats one id, which would pass the comparison of
    // the two lists.
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(first[0][14], '4');
    EXPECT_EQ(Random::GetState(), before);
}

TEST(Guid, OrderMatchesOrdinalTextOrder)
{
    std::map<Guid, std::string> byId;
    std::set<std::string> texts;
    for (int i = 0; i < 50; ++i) {
        const Guid id = Guid::NewGuid();
        byId[id] = id.ToString();
        texts.insert(id.ToString());
    }
    Guid::Bytes high{};
    // Prints as 01000000, while the value below prints as 000000ff. Comparing raw bytes from index
    // 0 would put them the wrong way round, so random ids alone might not show why the order
    // matters.
    high[3] = 0x01; // first printed byte
    Guid::Bytes low{};
    low[0] = 0xFF; // fourth printed byte
    byId[Guid(high)] = Guid(high).ToString();
    byId[Guid(low)] = Guid(low).ToString();
    texts.insert(Guid(high).ToString());
    texts.insert(Guid(low).ToString());
    // The map is ordered by Guid and the set by text. Walking them in step compares the two
    // orders.
    auto text = texts.begin();
    for (const auto& [id, idText] : byId) {
        EXPECT_EQ(idText, *text++);
    }
    EXPECT_LT(Guid(low), Guid(high));
}
