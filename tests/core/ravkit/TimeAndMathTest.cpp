/*
 * Covers timer text, the current Unix time, linear mapping and file sizes. These helpers are
 * independent of one another and are called directly. Where one depends on its surroundings, the
 * test supplies them: a fixed clock for the time, a temporary folder for files.
 */
#include "core/ravkit/utils/FileUtils.h"
#include "core/ravkit/utils/MathFunctions.h"
#include "core/ravkit/utils/TimeUtils.h"

#include "engine/core/FixedClock.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Ravkit::Modules::Utils;

namespace {

// The three flags choose which fields appear in the text.
struct TimerCase {
    int64_t seconds;
    bool hours, minutes, secs;
    const char* expected;
};

TEST(TimeUtils, TimerStringFields)
{
    // 3725 is 1 * 3600 + 2 * 60 + 5. Hiding a field drops its share instead of carrying it into
    // the next one, and negative times show as zero.
    const TimerCase cases[] = {
        {3725, true, true, true, "01:02:05"},
        {3725, false, true, true, "02:05"},   // minutes within the hour even when hours are hidden
        {3725, true, false, true, "01:05"},
        {3725, true, true, false, "01:02"},
        {3725, false, false, true, "05"},
        {3725, false, false, false, ""},
        {0, true, true, true, "00:00:00"},
        {59, false, true, true, "00:59"},
        {360000 + 61, true, true, true, "100:01:01"}, // hours are not limited to 24 or two digits
        {-5, true, true, true, "00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtils::TransformSecondsToTimerString(c.seconds, c.hours, c.minutes, c.secs), c.expected)
            << c.seconds << " " << c.hours << c.minutes << c.secs;
}

TEST(TimeUtils, NowSecondsIsUnixTimeIn64Bits)
{
    // Checked at compile time, since a narrower return type would cut off the large value below.
    static_assert(sizeof(TimeUtils::NowSeconds()) == 8);
    Engine::FixedClock clock;
    clock.SetUnixSeconds(4'102'444'800); // 2100-01-01, past the 32-bit limit
    EXPECT_EQ(TimeUtils::NowSeconds(), 4'102'444'800);
}

TEST(MathFunctions, MapIsLinearAndUnclamped)
{
    EXPECT_FLOAT_EQ(MathFunctions::Map(5, 0, 10, 100, 200), 150);
    // Input outside the source range carries on along the line: 100 + 20 / 10 * 100 = 300. Callers
    // needing a limit must clamp.
    EXPECT_FLOAT_EQ(MathFunctions::Map(20, 0, 10, 100, 200), 300);
    // The target range may run downwards: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(MathFunctions::Map(0.25f, 0, 1, 1, 0), 0.75f);
    EXPECT_FLOAT_EQ(MathFunctions::Map(-10, 0, 10, 0, 1), -1);
}

TEST(FileUtils, SizesOfFileAndOfMissingFile)
{
    const TestSupport::TempFolder folder;
    const std::filesystem::path path = folder.File("save.bin");
    {
        // The inner block closes the stream, so all 2048 bytes are written out before the size is
        // read.
        std::ofstream file(path, std::ios::binary);
        file << std::string(2048, 'x');
    }
    EXPECT_EQ(FileUtils::GetSaveSizeInBytes(path.string()), 2048);
    EXPECT_FLOAT_EQ(FileUtils::GetSaveSizeInKiloBytes(path.string()), 2.0f);
    EXPECT_FLOAT_EQ(FileUtils::GetSaveSizeInMegaBytes(path.string()), 2.0f / 1024.0f);
    std::filesystem::remove(path);
    // A missing file counts as 0 bytes rather than an error, and so does a folder.
    EXPECT_EQ(FileUtils::GetSaveSizeInBytes(path.string()), 0);
    EXPECT_EQ(FileUtils::GetSaveSizeInBytes(folder.Path()), 0);
}

} // namespace
