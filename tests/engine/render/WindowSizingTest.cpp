// The window: its size fitted to the desktop, and which SDL drivers count as a display.
#include "engine/render/gles/SdlWindowContext.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct FitCase {
    int MaxWidth;
    int MaxHeight;
    int Width;
    int Height;
};

class WindowFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, PortraitScreenKeepsItsAspectAndNeverGrows)
{
    const FitCase& c = GetParam();
    int width = 0;
    int height = 0;
    FitWindowSize(1080, 1920, c.MaxWidth, c.MaxHeight, width, height);
    EXPECT_EQ(width, c.Width);
    EXPECT_EQ(height, c.Height);
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowFit,
                         ::testing::Values(FitCase{1080, 1800, 1012, 1800}, // a tall desktop, height-bound
                                           FitCase{1728, 972, 546, 972},    // a landscape desktop
                                           FitCase{500, 1800, 500, 888},    // a narrow one, width-bound
                                           FitCase{3000, 4000, 1080, 1920}, // room to spare: no upscaling
                                           FitCase{0, 0, 1080, 1920}));     // no desktop size known

TEST(WindowDisplay, DriversThatShowNothingAreNoDisplay)
{
    EXPECT_TRUE(HasDisplay("x11"));
    EXPECT_TRUE(HasDisplay("wayland"));
    EXPECT_TRUE(HasDisplay("KMSDRM"));
    EXPECT_FALSE(HasDisplay("offscreen"));
    EXPECT_FALSE(HasDisplay("dummy"));
    EXPECT_FALSE(HasDisplay(nullptr));
}

} // namespace
} // namespace Engine
