/*
 * Holds the engine's JSON parser to the results of the library's own parser, over valid,
 * repeated-name and malformed texts. One helper generates objects wide enough to exercise the
 * lookup of member names. Further tests cover what a caller sees on failure, an untouched target
 * and an exact message, and the mode that refuses repeated names instead of letting the last value
 * win.
 */
#include "engine/serialize/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Json::Value;

// Member names "m0".."m<count-1>" with value i, then the repeats given as name=value.
std::string WideObject(int count, const std::vector<std::pair<int, int>>& repeats = {})
{
    std::string text = "{";
    // WideObject(2, {{0, 9}}) gives {"m0":0,"m1":1,"m0":9}. The std::string in the middle is what
    // makes + join text, since two literals can't be added.
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + std::string("\"m") + std::to_string(i) + "\":" + std::to_string(i);
    for (auto [name, value] : repeats) text += ",\"m" + std::to_string(name) + "\":" + std::to_string(value);
    return text + "}";
}

// Our tree builder against the library's own: same tree, same member order, same refusals.
TEST(JsonTreeBuilder, BuildsTheLibrarysTreeForEveryText)
{
    const std::vector<std::string> texts = {
        R"({"b":1,"a":[true,null,2.5,-3,18446744073709551615,"s"],"c":{"d":{}}})",
        R"({"x":1,"y":2,"x":3})",                                  // a repeat keeps its place, takes the last value
        R"({"x":{"deep":1},"x":[1,2]})",                           // a repeated container is replaced whole
        WideObject(16, {{3, -1}}),                                 // repeats at the size the index starts
        WideObject(17, {{0, -1}, {16, -2}}),
        WideObject(300, {{299, 7}, {5, 8}, {5, 9}}),
        R"([{"a":1,"a":2},{"a":3}])",
        R"("just a string")", "42", "[]", "{}", "null",
        "", "{", R"({"a":1,})", "[1 2]", "1e400", R"({"a":1} trailing)", "\"\xff\"",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        Value ours;
        std::string error;
        const bool parsed = Engine::Json::TryParse(text, ours, error);
        // The false turns exceptions off, so a malformed text comes back as a discarded value that
        // can be compared with our bool.
        const Value reference = Value::parse(text, nullptr, false);
        ASSERT_EQ(parsed, !reference.is_discarded()) << error;
        if (parsed) {
            EXPECT_EQ(ours, reference);
            EXPECT_EQ(ours.dump(), reference.dump()); // member order too
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(JsonTreeBuilder, AFailedParseLeavesTheTargetAndSaysWhy)
{
    // Starts with content, so a half-built tree written into it would show up below.
    Value target = {{"kept", 1}};
    std::string error;
    EXPECT_FALSE(Engine::Json::TryParse(R"({"a":[1,2,)", target, error));
    EXPECT_EQ(target, (Value{{"kept", 1}}));
    // The text has 10 characters, so the error sits at column 11, just past the end.
    EXPECT_EQ(error, "parse error at line 1, column 11: syntax error while parsing value - unexpected end of input; "
                     "expected '[', '{', or a literal");
}

TEST(JsonTreeBuilder, ObjectsWithManyMembersKeepEveryMemberInOrder)
{
    // A megabyte of distinct names once took minutes; the members and their order must survive.
    constexpr int count = 50000;
    Value parsed;
    std::string error;
    // The one repeat names the last member, m49999, and gives it -5. It must be matched to the
    // existing member, so the size stays at 50000 and the last value changes.
    ASSERT_TRUE(Engine::Json::TryParse(WideObject(count, {{count - 1, -5}}), parsed, error)) << error;
    ASSERT_EQ(parsed.size(), static_cast<std::size_t>(count));
    // Reads the stored members directly, because their position is what is being checked; a lookup
    // by name would hide a wrong order.
    const auto& members = parsed.get_ref<const Value::object_t&>();
    EXPECT_EQ(members.front().first, "m0");
    EXPECT_EQ((members.begin() + 1234)->first, "m1234");
    EXPECT_EQ(members.back().first, "m" + std::to_string(count - 1));
    EXPECT_EQ(members.back().second, -5);
}

TEST(JsonTreeBuilder, RefusedRepeatsFailTheParseWhereverTheyAre)
{
    using Engine::Json::DuplicateNames;
    // Each text comes with the name the error must report. The repeats sit at the top level, in a
    // nested object, in the second object of an array and in wide objects, so checking the
    // outermost object alone wouldn't pass.
    const std::vector<std::pair<std::string, std::string>> repeated = {
        {R"({"x":1,"y":2,"x":3})", "x"},
        {R"({"x":{"deep":1,"deep":2}})", "deep"},
        {R"([{"a":1},{"a":2,"a":3}])", "a"},
        {WideObject(16, {{3, -1}}), "m3"}, // past the size the name index starts at
        {WideObject(300, {{299, 7}}), "m299"},
    };
    for (const auto& [text, name] : repeated) {
        SCOPED_TRACE(text.substr(0, 60));
        // Made anew for each text, so that one failure can't affect the next check.
        Value target = {{"kept", 1}};
        std::string error;
        EXPECT_FALSE(Engine::Json::TryParse(text, target, error, DuplicateNames::Refuse));
        EXPECT_EQ(error, "the member name \"" + name + "\" is given twice");
        EXPECT_EQ(target, (Value{{"kept", 1}}));
    }
    Value distinct;
    std::string error;
    // Names need to be unique within one object only: two sibling objects may both have "a".
    EXPECT_TRUE(Engine::Json::TryParse(R"([{"a":1},{"a":2}])", distinct, error, DuplicateNames::Refuse)) << error;
    EXPECT_TRUE(Engine::Json::TryParse(WideObject(300), distinct, error, DuplicateNames::Refuse)) << error;
}

} // namespace
