#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Log, CaptureRecordsLevelsAndExactText)
{
    LogCapture capture;
    Log::Info("[Tag] hello");
    Log::Warning("careful");
    Log::Error("broken", "Car");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "[Tag] hello"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(capture.Entries().back().context, "Car");
}

TEST(Format, PositionalPlaceholders)
{
    EXPECT_EQ(Format("[AppStatesManager] {0} -> {1}", "A", "B"), "[AppStatesManager] A -> B");
    EXPECT_EQ(Format("{1}{0}{1}", 1, "x"), "x1x");
}
