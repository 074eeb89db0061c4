/*
 * Checks the binary form of a list of content assets, written by ContentAssetsFile::Write and read
 * back by Read. The data is a record count followed by the records, with a four-byte length before
 * each text or byte block. Read reports a status with a reason instead of part of a list: damaged
 * input gives no assets at all, and a negative count has a status of its own.
 */
#include "services/kestro/Content/ContentAssetsFile.h"

#include <gtest/gtest.h>

using namespace kestro::Content;
using kestro::Config::ContentType;
using EStatus = ContentAssetsReadResult::EStatus;

namespace {

// The values sit on the edges of the format: absent bytes beside present but empty ones, a zero
// byte inside a block, empty texts, negative numbers, and 1 << 40, which needs more than 32 bits.
std::vector<ContentAsset> SampleAssets()
{
    return {
        {"crosspromo_a", ContentType::Video, "a.mp4", std::nullopt, 6, 5, "https://target/a", 3, 0},
        {"crosspromostatic_a", ContentType::Image, "a.png", std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0}, -1, 1LL << 40, "", -2,
         2'000'000'000'000LL},
        {"", ContentType::Unknown, "", std::vector<std::uint8_t>{}, 0, 0, "ü", 0, 0},
    };
}

// Overwrites four bytes in place, lowest byte first, so the buffer must already reach at + 4. The
// value goes through an unsigned type before the shift; -5 becomes fb ff ff ff.
void PutInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

} // namespace

TEST(ContentAssetsFile, RoundTripKeepsEveryField)
{
    const auto assets = SampleAssets();
    const auto bytes = ContentAssetsFile::Write(assets);
    const auto result = ContentAssetsFile::Read(bytes);
    ASSERT_EQ(result.Status, EStatus::Loaded) << result.Reason;
    EXPECT_EQ(result.Assets, assets);
}

TEST(ContentAssetsFile, LayoutIsLittleEndianWithMinusOneForNoBytes)
{
    // Each number differs from its neighbours, so two fields written in the wrong order would show
    // in the byte comparison.
    const auto bytes = ContentAssetsFile::Write({{"id", ContentType::Video, "f", std::nullopt, 1, 2, "u", 3, 4}});
    const std::vector<std::uint8_t> expected = {
        1, 0, 0, 0,                                // record count
        2, 0, 0, 0, 'i', 'd',                      // Id
        3, 0, 0, 0,                                // Type
        1, 0, 0, 0, 'f',                           // FilePath
        0xff, 0xff, 0xff, 0xff,                    // no Bytes
        1, 0, 0, 0, 0, 0, 0, 0,                    // FileTimestamp
        2, 0, 0, 0, 0, 0, 0, 0,                    // MetaTimestamp
        1, 0, 0, 0, 'u',                           // TargetUrl
        3, 0, 0, 0,                                // ShowLimit
        4, 0, 0, 0, 0, 0, 0, 0,                    // ValidTo
    };
    EXPECT_EQ(bytes, expected);
    // An empty list is still four bytes long, because the count is written even when it is 0.
    EXPECT_EQ(ContentAssetsFile::Write({}), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(ContentAssetsFile, NegativeCountIsItsOwnCase)
{
    std::vector<std::uint8_t> bytes(4);
    PutInt32(bytes, 0, -1);
    EXPECT_EQ(ContentAssetsFile::Read(bytes).Status, EStatus::NegativeCount);
}

struct CorruptCase {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> corrupt;
};

class ContentAssetsFileCorrupt : public testing::TestWithParam<CorruptCase> {};

TEST_P(ContentAssetsFileCorrupt, IsReportedAsMalformedWithNoAssets)
{
    auto bytes = ContentAssetsFile::Write(SampleAssets());
    GetParam().corrupt(bytes);
    const auto result = ContentAssetsFile::Read(bytes);
    EXPECT_EQ(result.Status, EStatus::Malformed);
    EXPECT_FALSE(result.Reason.empty());
    // Holds even where whole records come before the damage, as when only the last one is cut.
    EXPECT_TRUE(result.Assets.empty());
}

// Offset 0 is the record count and offset 4 the length of the first Id. That Id, crosspromo_a, has
// 12 bytes, so the first type is at 4 + 4 + 12 = 20. Cutting 5 bytes leaves 3 of the 8 in the last
// ValidTo. A count of 4 over three records runs out of data, and one byte too many is an error as
// well.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentAssetsFileCorrupt,
    testing::Values(CorruptCase{"Empty", [](auto& b) { b.clear(); }},
                    CorruptCase{"CutInTheCount", [](auto& b) { b.resize(3); }},
                    CorruptCase{"CutInsideARecord", [](auto& b) { b.resize(b.size() - 5); }},
                    CorruptCase{"HugeRecordCount", [](auto& b) { PutInt32(b, 0, 0x7fffffff); }},
                    CorruptCase{"IdLengthPastTheEnd", [](auto& b) { PutInt32(b, 4, 0x7ffffff0); }},
                    CorruptCase{"NegativeIdLength", [](auto& b) { PutInt32(b, 4, -5); }},
                    CorruptCase{"UnknownType", [](auto& b) { PutInt32(b, 4 + 4 + 12, 9); }},
                    CorruptCase{"TrailingBytes", [](auto& b) { b.push_back(0); }},
                    CorruptCase{"CountLargerThanRecords", [](auto& b) { PutInt32(b, 0, 4); }}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });
