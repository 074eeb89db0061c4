/*
 * Compares two routes from a C++ value to JSON text: writing it directly, and building a
 * Json::Value tree first and printing that. The tests feed both routes a struct with many field
 * kinds and thousands of random floats, and expect identical output. The rest pin exact text for
 * escapes, numbers, empty containers and indentation, check that a reused buffer is replaced, and
 * check the parser's nesting limit.
 */
#include "engine/serialize/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace TextFixture {

enum class EKind { A = 0, B = 5 };

struct Leaf {
    std::string Name = "leaf";
    Engine::Color Tint{0.1f, 0.2f, 0.3f, 1.0f};
    std::vector<bool> Flags{true, false};
};
DETAILER_SERIALIZE(Leaf, Name, Tint, Flags)

struct Everything {
    bool On = true;
    int Small = -7;
    // Above 2^53, so a detour through double would change its last digits.
    std::int64_t Big = 639012345678901234;
    // 2^64 - 1, the largest unsigned value; it doesn't fit a signed 64-bit integer.
    std::uint64_t Huge = 18446744073709551615ull;
    float Ratio = 0.3f;
    double Precise = 0.1;
    // The space after \x07 ends the hex escape; a hex digit there would be taken into it.
    std::string Text = "quote \" backslash \\ tab \t newline \n bell \x07 é م";
    EKind Kind = EKind::B;
    std::vector<Leaf> Leaves{Leaf{}, Leaf{"second", {1, 1, 1, 0}, {}}};
    std::vector<int> Empty;
    std::array<float, 2> Pair{1.0f, 1e-7f};
    std::map<std::string, std::vector<std::string>> Tags{{"a", {"x", "y"}}, {"b", {}}};
    std::optional<Leaf> Maybe;
    std::shared_ptr<Leaf> Shared = std::make_shared<Leaf>();
    std::shared_ptr<Leaf> None;
    Engine::Json::Value Free = Engine::Json::Value::parse(R"({"k": [1, 2.5, "s", null, {}]})");
};
DETAILER_SERIALIZE(Everything, On, Small, Big, Huge, Ratio, Precise, Text, Kind, Leaves, Empty, Pair, Tags, Maybe,
                   Shared, None, Free)

} // namespace TextFixture

using namespace Engine;
using namespace TextFixture;

TEST(JsonTextWriter, DirectTextMatchesTheTreeText)
{
    Everything value;
    for (bool pretty : {true, false}) {
        std::string direct = Json::ToString(value, pretty);
        EXPECT_EQ(direct, Json::ToString(Json::ToJson(value), pretty));
        // Equal text alone would also pass if both routes made the same mistake, so the output is
        // parsed back and compared with the tree.
        Json::Value reparsed;
        std::string error;
        ASSERT_TRUE(Json::TryParse(direct, reparsed, error)) << error;
        EXPECT_EQ(reparsed, Json::ToJson(value));
    }
}

TEST(JsonTextWriter, RandomFloatsAgreeOnBothPaths)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 5000; ++i) {
        // Random bit patterns reach tiny, huge, subnormal and negative floats alike, which a
        // uniform range of values would hardly do.
        float f = std::bit_cast<float>(bits(random));
        if (!std::isfinite(f)) continue;
        ASSERT_EQ(Json::ToString(f, false), Json::ToString(Json::ToJson(f), false)) << f;
    }
}

TEST(JsonTextWriter, StringsAreEscapedAndRepaired)
{
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
        {"é م 😀", "\"é م 😀\""},
        {"bad \xff end", "\"bad \xEF\xBF\xBD end\""},
        {"cut \xE2\x82", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"surrogate \xED\xA0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Json::ToString(c.text), c.json) << c.text;
        Json::Value parsed;
        std::string error;
        EXPECT_TRUE(Json::TryParse(c.json, parsed, error)) << c.json << ": " << error;
    }
}

TEST(JsonTextWriter, WriteStringReplacesWhatTheBufferHeld)
{
    // Much longer than the second output, so any leftover tail would show.
    std::string buffer = Json::ToString(std::vector<int>(2000, 7));
    Json::WriteString(std::vector<int>{1, 2}, buffer);
    EXPECT_EQ(buffer, Json::ToString(std::vector<int>{1, 2}));
}

TEST(JsonTextWriter, NumbersAndEmptyContainers)
{
    Json::Value tree = Json::Value::parse(R"({"a": [], "b": {}, "c": [[]], "d": 1e20, "e": -0.0, "f": 12, "g": 1.5e-7})");
    // Doubles keep a mark of their type: 1e20 prints as 1e+20 and -0.0 keeps its sign and
    // fraction, while the integer 12 stays bare.
    EXPECT_EQ(Json::ToString(tree, false), R"({"a":[],"b":{},"c":[[]],"d":1e+20,"e":-0.0,"f":12,"g":1.5e-07})");
    EXPECT_EQ(Json::ToString(tree), "{\n    \"a\": [],\n    \"b\": {},\n    \"c\": [\n        []\n    ],\n"
                                    "    \"d\": 1e+20,\n    \"e\": -0.0,\n    \"f\": 12,\n    \"g\": 1.5e-07\n}");
    EXPECT_EQ(Json::ToString(std::vector<int>{}), "[]");
    // JSON has no infinity, so null stands in for it.
    EXPECT_EQ(Json::ToString(std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonTextWriter, HostileNestingIsRefusedWhenParsed)
{
    Json::Value out;
    std::string error;
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(Json::TryParse(deep, out, error));
    EXPECT_EQ(error, "nesting deeper than 256 levels");
    // 200 levels stay under the limit of 256, so this text must parse and print back unchanged.
    std::string fine = std::string(200, '[') + std::string(200, ']');
    EXPECT_TRUE(Json::TryParse(fine, out, error)) << error;
    EXPECT_EQ(Json::ToString(out, false), fine);
}
