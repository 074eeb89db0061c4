/*
 * Checks how a MetadataView reads a configuration's text entries, raw or as an int, and when it
 * answers with the caller's default. Each test builds a Configuration that outlives the view,
 * since the view is given its address. Where logging matters, a LogCapture made before the read
 * tells the two fallbacks apart: text that does not convert logs one error, an absent key logs
 * nothing.
 */
#include "engine/core/Log.h"
#include "services/kestro/Config/MetadataView.h"

#include <gtest/gtest.h>

using namespace kestro::Config;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

Configuration WithMetadata(std::vector<MetadataEntry> entries)
{
    Configuration configuration;
    configuration.Metadata = std::move(entries);
    return configuration;
}

} // namespace

struct IntegerCase {
    const char* text;
    int expected;
    bool logs;
    // GoogleTest finds this by argument-dependent lookup and names a failing case by its quoted
    // text instead of its raw bytes.
    friend void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class MetadataIntegerConversion : public testing::TestWithParam<IntegerCase> {};

TEST_P(MetadataIntegerConversion, ConvertsOrFallsBackToTheDefault)
{
    LogCapture capture;
    const auto configuration = WithMetadata({{"key", GetParam().text}});
    EXPECT_EQ(MetadataView(&configuration).GetValue<int>("key", 60), GetParam().expected);
    EXPECT_EQ(capture.Count(LogLevel::Error), GetParam().logs ? 1 : 0);
}

// 2147483648 is one above the largest 32-bit int, so it must fall back to 60 and not wrap. Outer
// spaces and one sign convert; an inner space, two signs or a hex prefix do not. Cases are named
// by index because GoogleTest takes only letters, digits and underscores in a test name.
INSTANTIATE_TEST_SUITE_P(Table, MetadataIntegerConversion,
                         testing::Values(IntegerCase{"120", 120, false}, IntegerCase{"  -7 ", -7, false}, IntegerCase{"+3", 3, false},
                                         IntegerCase{"0", 0, false}, IntegerCase{"1.5", 60, true}, IntegerCase{"abc", 60, true},
                                         IntegerCase{"", 60, true}, IntegerCase{"2147483648", 60, true}, IntegerCase{"1 2", 60, true},
                                         IntegerCase{"+-1", 60, true}, IntegerCase{"0x10", 60, true}),
                         [](const testing::TestParamInfo<IntegerCase>& info) { return "Case" + std::to_string(info.index); });

TEST(MetadataView, ConvertingErrorIsLoggedWithTheMessage)
{
    LogCapture capture;
    const auto configuration = WithMetadata({{"interstitial_first_boot", "soon"}});
    EXPECT_EQ(MetadataView(&configuration).GetValue<int>("interstitial_first_boot", 60), 60);
    EXPECT_EQ(capture.Lines(LogLevel::Error),
              std::vector<std::string>{"<color=white>kestro</color>: GetMetadataValue converting error: Input string was not in a correct format."});
}

TEST(MetadataView, AbsentKeyGivesTheDefaultWithoutALog)
{
    LogCapture capture;
    const auto configuration = WithMetadata({});
    EXPECT_EQ(MetadataView(&configuration).GetValue<int>("interstitial_first_boot", 60), 60);
    EXPECT_EQ(capture.Entries().size(), 0u);
}

TEST(MetadataView, DuplicateKeysAnswerWithTheFirstEntry)
{
    const auto configuration = WithMetadata({{"a", "1"}, {"b", "x"}, {"a", "2"}});
    const MetadataView metadata(&configuration);
    EXPECT_EQ(metadata.GetRaw("a"), "1");
    EXPECT_EQ(metadata.GetValue<int>("a", 0), 1);
    EXPECT_TRUE(metadata.HasKey("b"));
    // Keys compare by exact case, so "A" does not find the entries under "a".
    EXPECT_FALSE(metadata.HasKey("A"));
}

TEST(MetadataView, NoConfigurationOrNoListAnswersDefaults)
{
    Configuration withoutList;
    for (const MetadataView metadata : {MetadataView(nullptr), MetadataView(&withoutList)}) {
        EXPECT_FALSE(metadata.HasKey("a"));
        EXPECT_FALSE(metadata.GetRaw("a").has_value());
        EXPECT_EQ(metadata.GetValue<int>("a", 5), 5);
    }
}
