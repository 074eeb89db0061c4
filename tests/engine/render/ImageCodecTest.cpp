/*
 * Checks that textures and images survive encoding and decoding as PNG and JPEG, and that damaged
 * data is turned down with a logged error instead of a picture. Many of the failure tests encode a
 * small real picture, alter chosen bytes and decode the result, so that the altered part is what
 * decides the outcome. A log capture is opened before the decoding to collect its errors, and
 * tests that use one per table row keep the rows' messages apart.
 */
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <cstdio>
#include <string>

namespace Engine {
namespace {

// Each channel depends on the position in its own way, alpha included, so swapped rows, columns or
// channels show up as differences. Red stays within a byte up to x = 6 and green up to y = 8;
// larger pictures would wrap round.
std::unique_ptr<Texture2D> MakeGradient(int width, int height)
{
    auto texture = std::make_unique<Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel32(x, y, Color32(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 30),
                                             static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(255 - x)));
    return texture;
}

TEST(ImageCodec, PngRoundTripKeepsEveryPixelAndTheRowOrder)
{
    // Width and height differ so that exchanging them cannot go unnoticed.
    auto source = MakeGradient(5, 7);
    std::vector<std::uint8_t> png = source->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    // Starts at another size on purpose: loading has to resize the texture to the picture.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(png));
    ASSERT_EQ(decoded.width(), 5);
    ASSERT_EQ(decoded.height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x) {
            Color32 a = source->GetPixel32(x, y);
            Color32 b = decoded.GetPixel32(x, y);
            EXPECT_EQ(std::make_tuple(a.r, a.g, a.b, a.a), std::make_tuple(b.r, b.g, b.b, b.a)) << x << "," << y;
        }
}

TEST(ImageCodec, ImagesStoreTheTopRowFirst)
{
    Texture2D texture(1, 2);
    texture.SetPixel32(0, 0, Color32(10, 0, 0, 255)); // bottom
    texture.SetPixel32(0, 1, Color32(20, 0, 0, 255)); // top
    Image image = texture.ToImage();
    // A row is one pixel, four bytes, so index 0 is the red of the first row and index 4 that of
    // the second. The texture counts rows from the bottom, which means the conversion flips them.
    EXPECT_EQ(image.Rgba[0], 20);
    EXPECT_EQ(image.Rgba[4], 10);
}

TEST(ImageCodec, JpegDecodesToTheSameSizeWithCloseColours)
{
    Texture2D source(16, 16);
    source.Fill(Color32(200, 100, 50, 255));
    std::vector<std::uint8_t> jpg = source.EncodeToJPG(90);
    ASSERT_FALSE(jpg.empty());
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(jpg));
    EXPECT_EQ(decoded.width(), 16);
    Color32 p = decoded.GetPixel32(8, 8);
    // JPEG is lossy, so even a flat colour may come back slightly shifted.
    EXPECT_NEAR(p.r, 200, 4);
    EXPECT_NEAR(p.g, 100, 4);
    EXPECT_NEAR(p.b, 50, 4);
}

TEST(ImageCodec, CorruptDataFailsWithAnErrorAndLeavesTheTexture)
{
    LogCapture log;
    Texture2D texture(2, 2);
    texture.Fill(Color32(1, 2, 3, 4));
    // Begins like a PNG but departs from the signature after four bytes.
    const std::vector<std::uint8_t> garbage = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(texture.LoadImage(garbage));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetPixel32(1, 1).a, 4);
    // Counted before the further failing calls below, which could add errors of their own.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(ImageCodec::Decode({}).has_value());

    Image mismatched;
    mismatched.Width = 3;
    mismatched.Height = 3;
    // A 3 x 3 picture needs 36 bytes. Copying by the stated size would read past these four, so
    // the mismatch has to be found first and the texture left as it was.
    mismatched.Rgba.assign(4, 255); // one pixel's worth
    texture.LoadImage(mismatched);
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetPixel32(1, 1).a, 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadImage: the image's size does not match its pixels"));
}

TEST(ImageCodec, ReadsTheSizeOfPngsAndJpegsFromTheirHeaders)
{
    const Image image{9, 4, std::vector<std::uint8_t>(9 * 4 * 4, 120)};
    for (const std::vector<std::uint8_t>& bytes : {ImageCodec::EncodePng(image), ImageCodec::EncodeJpg(image)}) {
        const std::optional<ImageSize> size = ImageCodec::ReadSize(bytes);
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->Width, 9);
        EXPECT_EQ(size->Height, 4);
    }
    // No data, too little data, and a JPEG start marker with no size after it: each has to give an
    // empty result.
    for (const std::vector<std::uint8_t>& bytes : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{1, 2, 3},
                                                  std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF}})
        EXPECT_FALSE(ImageCodec::ReadSize(bytes).has_value()) << bytes.size() << " bytes";
}

TEST(ImageCodec, PicturesClaimingAHugeSizeAreRefusedBeforeTheirPixelsAreMade)
{
    // A real 1 x 1 PNG whose header is changed to claim another size (the decoder does not
    // check chunk checksums), as a hostile download could.
    const std::vector<std::uint8_t> png = MakeGradient(1, 1)->EncodeToPNG();
    // In a PNG the 8-byte signature, the 4-byte chunk length and the 4-byte type come first, so
    // the width starts at byte 16 and the height at 20. Both are stored with the highest byte
    // first: 15000 becomes 0, 0, 0x3A, 0x98.
    auto claiming = [&](std::uint32_t width, std::uint32_t height) {
        std::vector<std::uint8_t> bytes = png;
        for (int i = 0; i < 4; ++i) {
            bytes[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
            bytes[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
        }
        return bytes;
    };
    struct Case {
        std::uint32_t Width;
        std::uint32_t Height;
        bool TooLarge;
    };
    // The 1 x 1 row shows that the patching itself does no harm. 8193 x 2 is refused for its long
    // side despite having just 16386 pixels, while 4097 x 4097 has shorter sides but about 16.8
    // million pixels.
    for (const Case c : {Case{1, 1, false}, Case{15000, 15000, true}, Case{8193, 2, true}, Case{4097, 4097, true}}) {
        SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height);
        LogCapture log;
        const std::optional<Image> image = ImageCodec::Decode(claiming(c.Width, c.Height));
        EXPECT_EQ(image.has_value(), !c.TooLarge);
        const std::string refusal = "Image decode failed: " + std::to_string(c.Width) + " x " + std::to_string(c.Height)
            + " is too large a picture";
        EXPECT_EQ(log.Contains(LogLevel::Error, refusal), c.TooLarge);
    }
}

TEST(ImageCodec, JpegsWhoseHuffmanTablesClaimTooManyCodesAreRefused)
{
    // A real JPEG whose first Huffman table is changed to claim more codes than a table holds;
    // a decoder that trusts the count writes them past the table's end.
    Texture2D source(8, 8);
    source.Fill(Color32(200, 100, 50, 255));
    const std::vector<std::uint8_t> jpg = source.EncodeToJPG(90);
    // Zero stands for "not found", which is unambiguous because a JPEG starts with a different
    // marker at that position.
    std::size_t table = 0;
    for (std::size_t i = 0; i + 1 < jpg.size() && table == 0; ++i)
        if (jpg[i] == 0xFF && jpg[i + 1] == 0xC4) table = i;
    ASSERT_NE(table, 0u);
    // Sixteen count bytes begin here, one for each code length from 1 to 16.
    const std::size_t counts = table + 5; // marker, length, class and id
    struct Case {
        const char* Name;
        int Codes; // 0 leaves the table as written
        bool FillFirst; // the decoder takes fill bytes before the start marker
        bool Refused;
    };
    for (const Case c : {Case{"as written", 0, false, false}, Case{"257 codes", 257, false, true},
                         Case{"4080 codes", 16 * 255, false, true}, Case{"257 codes after fill bytes", 257, true, true}}) {
        SCOPED_TRACE(c.Name);
        std::vector<std::uint8_t> bytes = jpg;
        int left = c.Codes;
        for (std::size_t length = 0; c.Codes > 0 && length < 16; ++length) {
            // A count is a single byte, so the total is spread over the lengths: 257 becomes 255,
            // 2 and then zeros, while 4080 fills all sixteen with 255.
            const int here = std::min(left, 255);
            bytes[counts + length] = static_cast<std::uint8_t>(here);
            left -= here;
        }
        // Inserted after the counts are patched, because the two extra bytes shift the offsets
        // found above.
        if (c.FillFirst) bytes.insert(bytes.begin(), {0xFF, 0xFF});
        LogCapture log;
        const std::optional<Image> image = ImageCodec::Decode(bytes);
        EXPECT_EQ(image.has_value(), !c.Refused);
        const std::vector<std::string> errors = log.Lines(LogLevel::Error);
        ASSERT_EQ(errors.size(), c.Refused ? 1u : 0u);
        if (c.Refused) {
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix. The size check above makes errors[0] valid.
            EXPECT_EQ(errors[0].rfind("Image decode failed: ", 0), 0u) << errors[0];
        }
    }
}

TEST(ImageCodec, PngImageDataChunksAreCheckedBeforeDecoding)
{
    // The decoder copied from a null buffer when the first image-data chunk was empty, and sized
    // its buffer by what a chunk claimed before looking at the bytes left.
    const std::vector<std::uint8_t> png = MakeGradient(3, 2)->EncodeToPNG();
    const std::optional<Image> expected = ImageCodec::Decode(png);
    ASSERT_TRUE(expected.has_value());
    std::size_t firstData = 0;
    // A PNG chunk is length, type, data and checksum. The search looks for the type and starts at
    // 4 so that stepping back over the length cannot go below zero.
    for (std::size_t i = 4; i + 4 <= png.size() && firstData == 0; ++i)
        if (std::equal(png.begin() + static_cast<std::ptrdiff_t>(i), png.begin() + static_cast<std::ptrdiff_t>(i + 4), "IDAT"))
            firstData = i - 4; // the chunk starts at its length
    ASSERT_NE(firstData, 0u);
    const auto before = png.begin() + static_cast<std::ptrdiff_t>(firstData);
    const std::vector<std::uint8_t> emptyChunk = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};

    std::vector<std::uint8_t> emptyFirst(png.begin(), before);
    emptyFirst.insert(emptyFirst.end(), emptyChunk.begin(), emptyChunk.end());
    emptyFirst.insert(emptyFirst.end(), before, png.end());
    std::vector<std::uint8_t> cutAfterEmpty(png.begin(), before);
    // Eight bytes keep the length and type and drop the checksum, so the data ends in the middle
    // of a chunk.
    cutAfterEmpty.insert(cutAfterEmpty.end(), emptyChunk.begin(), emptyChunk.begin() + 8);
    std::vector<std::uint8_t> claimingHuge = png;
    claimingHuge[firstData] = 0x68; // about 1.7 GB
    // Put together from the patched bytes because the expected message quotes the exact number,
    // including the lower three bytes that were left alone.
    const std::uint32_t claimed = std::uint32_t{claimingHuge[firstData]} << 24 | std::uint32_t{claimingHuge[firstData + 1]} << 16
        | std::uint32_t{claimingHuge[firstData + 2]} << 8 | claimingHuge[firstData + 3];

    struct Case {
        const char* Name;
        // A reference, so the vectors built above must outlive the table.
        const std::vector<std::uint8_t>& Bytes;
        bool Decodes;
        std::string Error; // empty: any one error
    };
    for (const Case& c : {Case{"an empty chunk first", emptyFirst, true, ""},
                          Case{"cut after an empty chunk's type", cutAfterEmpty, false, ""},
                          Case{"a chunk claiming more than the data", claimingHuge, false,
                               "Image decode failed: a PNG image-data chunk claims " + std::to_string(claimed)
                                   + " bytes, more than the data holds"}}) {
        SCOPED_TRACE(c.Name);
        LogCapture log;
        const std::optional<Image> image = ImageCodec::Decode(c.Bytes);
        ASSERT_EQ(image.has_value(), c.Decodes);
        // An empty chunk adds no data, so the pixels must equal those of the untouched picture.
        if (c.Decodes) EXPECT_EQ(image->Rgba, expected->Rgba);
        else if (c.Error.empty()) EXPECT_EQ(log.Count(LogLevel::Error), 1);
        else EXPECT_TRUE(log.Contains(LogLevel::Error, c.Error));
    }
}

TEST(ImageCodec, FuzzedJpegsDecodeOrFailWithOneErrorAndNoUndefinedBehaviour)
{
    // Fuzzed pictures on which a header-only decoder overflowed an int, shifted past 31 bits
    // and read outside its tables; the sanitizers of the test build watch the decoding.
    for (const char* name : {"jpeg_dc_past_int", "jpeg_corrupt_1", "jpeg_corrupt_2", "jpeg_corrupt_3", "jpeg_corrupt_4",
                             "jpeg_corrupt_5", "jpeg_corrupt_6"}) {
        LogCapture log;
        const std::string path = std::string(DETAILER_SOURCE_DIR) + "/tests/engine/render/fixtures/" + name + ".jpg";
        // A missing fixture would otherwise look like a picture that was refused.
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const std::optional<Image> image = ImageCodec::ReadFile(path);
        if (image) {
            // Either outcome is accepted, but a decoded picture must have four bytes for each
            // pixel. The cast comes first so that the multiplication is done in std::size_t and
            // not in int.
            EXPECT_EQ(image->Rgba.size(), static_cast<std::size_t>(image->Width) * image->Height * 4) << name;
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << name;
        }
    }
}

TEST(ImageCodec, BrokenJpegsAreRefusedWithTheDecodersReason)
{
    Texture2D source(16, 16);
    source.Fill(Color32(200, 100, 50, 255));
    const std::vector<std::uint8_t> jpg = source.EncodeToJPG(90);
    // Guarantees that the cut at 20 bytes below stays inside the data.
    ASSERT_GT(jpg.size(), 100u);
    LogCapture log;
    const std::vector<std::uint8_t> cut(jpg.begin(), jpg.begin() + 20); // the header stops short
    EXPECT_FALSE(ImageCodec::Decode(cut).has_value());
    const std::vector<std::string> errors = log.Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Image decode failed: ", 0), 0u) << errors[0];
    // A message longer than the prefix means that some reason follows it.
    EXPECT_GT(errors[0].size(), std::string("Image decode failed: ").size()) << "the reason is given";
}

TEST(ImageCodec, WritesAndReadsPngFiles)
{
    TestSupport::TempFolder folder;
    const std::string path = folder.File("codec_test.png");
    auto source = MakeGradient(3, 3);
    ASSERT_TRUE(ImageCodec::WritePng(path, source->ToImage()));
    std::optional<Image> image = ImageCodec::ReadFile(path);
    ASSERT_TRUE(image.has_value());
    // PNG is lossless, so the bytes must match exactly, in the same top-first row order.
    EXPECT_EQ(image->Rgba, source->ToImage().Rgba);
}

} // namespace
} // namespace Engine
