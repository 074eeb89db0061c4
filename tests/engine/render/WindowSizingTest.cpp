// The window: its size fitted to the desktop, the screen's letterbox inside it, and which SDL
// drivers count as a display.
#include "engine/render/Letterbox.h"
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

struct LetterboxCase {
    const char* What;
    int WindowWidth;
    int WindowHeight;
    Letterbox Expected;
    Vector2 WindowPoint;   // top-left origin
    Vector2 ScreenPoint;   // bottom-left origin, screen pixels
};

TEST(WindowLetterbox, ScreenIsCentredWithItsAspectAndWindowPointsMapBackThroughIt)
{
    const LetterboxCase cases[] = {
        {"the window's own shape", 540, 960, {0, 0, 540, 960}, {270, 0}, {540, 1920}},
        {"a wider window: bars left and right", 1000, 960, {230, 0, 540, 960}, {230, 960}, {0, 0}},
        {"a taller window: bars above and below", 540, 1160, {0, 100, 540, 960}, {540, 1060}, {1080, 0}},
        {"a point over a bar falls outside", 1000, 960, {230, 0, 540, 960}, {130, 480}, {-200, 960}},
        {"a larger window scales up", 1080, 1920, {0, 0, 1080, 1920}, {100, 1820}, {100, 100}},
    };
    for (const LetterboxCase& c : cases) {
        SCOPED_TRACE(c.What);
        const Letterbox box = Letterbox::Fit(1080, 1920, c.WindowWidth, c.WindowHeight);
        EXPECT_EQ(box.X, c.Expected.X);
        EXPECT_EQ(box.Y, c.Expected.Y);
        EXPECT_EQ(box.Width, c.Expected.Width);
        EXPECT_EQ(box.Height, c.Expected.Height);
        const Vector2 screen = box.WindowToScreen(c.WindowPoint, c.WindowHeight, 1080, 1920);
        EXPECT_NEAR(screen.x, c.ScreenPoint.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.ScreenPoint.y, 1e-3f);
        // And back: a scripted mouse aims at screen points through the same rectangle.
        const Vector2 window = box.ScreenToWindow(c.ScreenPoint, c.WindowHeight, 1080, 1920);
        EXPECT_NEAR(window.x, c.WindowPoint.x, 1e-3f);
        EXPECT_NEAR(window.y, c.WindowPoint.y, 1e-3f);
    }
}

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
