/*
 * Parses JSON documents with ConfigurationParser::Parse and checks the filled Configuration
 * together with the error lines it logs. The steps run in a fixed order: the application key, the
 * timestamps, the networks, the optional content and last the metadata. A bad timestamp or network
 * ends the parse with false and leaves the later parts at their defaults, so the tests can tell
 * from the fields how far it got. A bad content item only ends that item, and the parse still
 * succeeds.
 */
#include "engine/core/Log.h"
#include "engine/serialize/Json.h"
#include "services/kestro/Config/ConfigurationParser.h"

#include <gtest/gtest.h>

using namespace kestro::Config;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// Expected error lines are compared whole, so they need this tag in front of the message.
const char* Prefix = "<color=white>kestro</color>: ";

ConfigurationJson Document(const std::string& text)
{
    ConfigurationJson json;
    std::string error;
    // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile
    // in a function that returns one.
    EXPECT_TRUE(Engine::Json::TryParse(text, json, error)) << error;
    return json;
}

// Builds a document that parses, with one replaceable slot between the timestamps and meta. The
// override takes the place of the whole networks member, so it must bring its own trailing comma;
// it may also add further members, such as content.
std::string Valid(const std::string& override = "")
{
    return R"({"app_id":"app","config_ts":"1","adn_ts":"2","cdn_ts":"3","meta_ts":"4",)" +
           (override.empty() ? std::string(R"("networks":[{"network_id":"7","type_id":"1","network_iid":"vendor","type_iid":"interstitial","weight":"2.5"}],)")
                             : override) +
           R"("meta":[{"key":"show_type","value":"1"}]})";
}

} // namespace

TEST(ConfigurationParser, ValidDocumentFillsEveryField)
{
    LogCapture capture;
    Configuration configuration;
    ASSERT_TRUE(ConfigurationParser::Parse(Document(Valid()), configuration));
    EXPECT_EQ(configuration.ApplicationKey, "app");
    EXPECT_EQ(configuration.ConfigurationTimestamp, 1);
    EXPECT_EQ(configuration.MetadataTimestamp, 4);
    ASSERT_EQ(configuration.AdsNetworks.size(), 1u);
    EXPECT_EQ(configuration.AdsNetworks[0], (AdsNetworkInfo{7, 1, "vendor", "interstitial", 2.5}));
    // A document without a content member leaves the optional empty, which is not the same as an
    // empty list.
    EXPECT_FALSE(configuration.Content.has_value());
    ASSERT_TRUE(configuration.Metadata.has_value());
    EXPECT_EQ(configuration.Metadata->at(0), (MetadataEntry{"show_type", "1"}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

struct ParseFailureCase {
    const char* name;
    std::string document;
    std::string expectedError;
};

class ConfigurationParserFailure : public testing::TestWithParam<ParseFailureCase> {};

// Each failing document must log exactly one error. The application key is already stored by then,
// while the metadata, read last, is still absent.
TEST_P(ConfigurationParserFailure, FailsWithItsMessageAndNoMetadata)
{
    LogCapture capture;
    Configuration configuration;
    EXPECT_FALSE(ConfigurationParser::Parse(Document(GetParam().document), configuration));
    EXPECT_EQ(capture.Lines(LogLevel::Error), std::vector<std::string>{Prefix + GetParam().expectedError});
    EXPECT_EQ(configuration.ApplicationKey, "app");
    EXPECT_FALSE(configuration.Metadata.has_value());
}

// A missing number fails like a malformed one, with the format message. The range messages differ
// by type: 3000000000 is above the Int32 limit of 2147483647, and the twenty nines are above the
// Int64 limit of 9223372036854775807. A comma is no decimal separator, and nan is refused although
// some number parsers accept it.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfigurationParserFailure,
    testing::Values(
        ParseFailureCase{"MissingConfigTs", R"({"app_id":"app","adn_ts":"2","cdn_ts":"3","meta_ts":"4","networks":[],"meta":[]})",
                         "timestamps parser error: Input string was not in a correct format."},
        ParseFailureCase{"FractionalAdnTs", R"({"app_id":"app","config_ts":"1","adn_ts":"2.5","cdn_ts":"3","meta_ts":"4","networks":[],"meta":[]})",
                         "timestamps parser error: Input string was not in a correct format."},
        ParseFailureCase{"OverflowingMetaTs",
                         R"({"app_id":"app","config_ts":"1","adn_ts":"2","cdn_ts":"3","meta_ts":"99999999999999999999","networks":[],"meta":[]})",
                         "timestamps parser error: Value was either too large or too small for an Int64."},
        ParseFailureCase{"NetworkIdOutOfInt32", Valid(R"("networks":[{"network_id":"3000000000","type_id":"1","weight":"1"}],)"),
                         "ads network parser error: Value was either too large or too small for an Int32."},
        ParseFailureCase{"WeightWithComma", Valid(R"("networks":[{"network_id":"1","type_id":"1","weight":"1,5"}],)"),
                         "ads network parser error: Input string was not in a correct format."},
        ParseFailureCase{"WeightNotFinite", Valid(R"("networks":[{"network_id":"1","type_id":"1","weight":"nan"}],)"),
                         "ads network parser error: Input string was not in a correct format."},
        ParseFailureCase{"TypeIdMissing", Valid(R"("networks":[{"network_id":"1","weight":"1"}],)"),
                         "ads network parser error: Input string was not in a correct format."}),
    [](const testing::TestParamInfo<ParseFailureCase>& info) { return info.param.name; });

// The timestamps are stored one at a time: 10 and 11 are in place when x fails, and the third
// stays at 0.
TEST(ConfigurationParser, TimestampsReadBeforeTheFailureKeepTheirValues)
{
    LogCapture capture;
    Configuration configuration;
    EXPECT_FALSE(ConfigurationParser::Parse(
        Document(R"({"app_id":"a","config_ts":"10","adn_ts":"11","cdn_ts":"x","meta_ts":"4","networks":[],"meta":[]})"), configuration));
    EXPECT_EQ(configuration.ConfigurationTimestamp, 10);
    EXPECT_EQ(configuration.AdsNetworksTimestamp, 11);
    EXPECT_EQ(configuration.ContentTimestamp, 0);
}

// The list has its full length of three even though the second network fails. That entry equals a
// default one, so its valid network_id of 2 is not kept either, and the third is never filled.
TEST(ConfigurationParser, FailingNetworkAndAllAfterItStayZero)
{
    LogCapture capture;
    Configuration configuration;
    EXPECT_FALSE(ConfigurationParser::Parse(
        Document(Valid(R"("networks":[{"network_id":"1","type_id":"1","network_iid":"a","weight":"1"},)"
                       R"({"network_id":"2","type_id":"bad","network_iid":"b","weight":"1"},)"
                       R"({"network_id":"3","type_id":"1","network_iid":"c","weight":"1"}],)")),
        configuration));
    ASSERT_EQ(configuration.AdsNetworks.size(), 3u);
    EXPECT_EQ(configuration.AdsNetworks[0].NetworkName, "a");
    EXPECT_EQ(configuration.AdsNetworks[1], AdsNetworkInfo{});
    EXPECT_EQ(configuration.AdsNetworks[2], AdsNetworkInfo{});
}

TEST(ConfigurationParser, NumbersAcceptBlanksAndSignsInTheInvariantFormat)
{
    LogCapture capture;
    Configuration configuration;
    ASSERT_TRUE(ConfigurationParser::Parse(
        Document(Valid(R"("networks":[{"network_id":" +5 ","type_id":"-1","weight":"3"},{"network_id":"6","type_id":"1","weight":"0.25"}],)")),
        configuration));
    // Blanks around the number and a leading plus are dropped, so " +5 " becomes 5.
    EXPECT_EQ(configuration.AdsNetworks[0].Id, 5);
    EXPECT_EQ(configuration.AdsNetworks[0].TypeId, -1);
    EXPECT_EQ(configuration.AdsNetworks[0].Weight, 3.0);
    EXPECT_EQ(configuration.AdsNetworks[1].Weight, 0.25);
}

TEST(ConfigurationParser, BadContentItemKeepsWhatItGotAndTheParseSucceeds)
{
    LogCapture capture;
    Configuration configuration;
    ASSERT_TRUE(ConfigurationParser::Parse(
        Document(Valid(R"("networks":[],"content":[)"
                       R"({"name":"crosspromo_a","type":"video","file":"a.mp4","url":"u","validto":"100","limit":"three","metats":"5","filets":"6"},)"
                       R"({"name":"pic","type":"Image","file":"p.png","url":"v","filets":"9"}],)")),
        configuration));
    ASSERT_TRUE(configuration.Content.has_value());
    ASSERT_EQ(configuration.Content->size(), 2u);
    // The fields are converted in turn: validto gives 100, then limit fails on three. The metats
    // and filets values of 5 and 6 are therefore never stored, while the texts are.
    EXPECT_EQ(configuration.Content->at(0), (ContentEntry{"crosspromo_a", ContentType::Video, "a.mp4", 100, 0, "u", 0, 0}));
    // The item after the bad one is still read. Its type is Unknown because of the capital letter,
    // and its absent numbers become 0 without an error, unlike an absent timestamp of the
    // document.
    EXPECT_EQ(configuration.Content->at(1), (ContentEntry{"pic", ContentType::Unknown, "p.png", 0, 0, "v", 0, 9}));
    // The whole list is compared, so the second item must not log anything. Prefix is a plain
    // pointer and becomes a std::string first, since two character pointers cannot be added.
    EXPECT_EQ(capture.Lines(LogLevel::Error),
              std::vector<std::string>{std::string(Prefix) + "content parse error: Input string was not in a correct format."});
    EXPECT_TRUE(configuration.Metadata.has_value());
}

// Matching is exact and case-sensitive; any other text, the empty one included, maps to Unknown
// without a failure.
TEST(ConfigurationParser, ContentTypes)
{
    EXPECT_EQ(ConfigurationParser::ParseContentType("image"), ContentType::Image);
    EXPECT_EQ(ConfigurationParser::ParseContentType("gif"), ContentType::Gif);
    EXPECT_EQ(ConfigurationParser::ParseContentType("video"), ContentType::Video);
    EXPECT_EQ(ConfigurationParser::ParseContentType("Video"), ContentType::Unknown);
    EXPECT_EQ(ConfigurationParser::ParseContentType(""), ContentType::Unknown);
}
