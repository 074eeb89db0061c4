// Window events through SDL's offscreen video driver: pointer positions land in the game's
// screen pixels through the letterbox the screen is drawn in, and closing the window quits.
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/io/Application.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/FrameDriver.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

class SdlWindowInput : public Testing::FrameDriver {
protected:
    void SetUp() override
    {
        // The hint has to come before the video subsystem starts, since SDL picks its driver at
        // that point.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "SDL has no offscreen video driver: " << SDL_GetError();
        _window = SDL_CreateWindow("input test", 0, 0, 270, 480, SDL_WINDOW_HIDDEN);
        if (_window == nullptr)
            GTEST_SKIP() << "No offscreen SDL window: " << SDL_GetError();
        // A screen unlike the device's default, as the UI sees it.
        world().AddSystem(std::make_unique<RenderSystem>(world(), std::make_unique<NullRenderer>(540, 960)));
        InputSystem::Of(world()).AddSource(std::make_unique<SdlInputSource>());
        // The quit request is static and outlives a test, so it is cleared here and again in
        // TearDown.
        Application::ClearQuitRequest();
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when SetUp skipped the test, so the window may be null and
        // the video subsystem may not have started.
        if (_window != nullptr)
            SDL_DestroyWindow(_window);
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Application::ClearQuitRequest();
    }

    // Only queues the event, which SDL copies; the position changes in the next Step.
    void PushMotion(int x, int y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(_window);
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }

    SDL_Window* _window = nullptr;
};

TEST_F(SdlWindowInput, PointerLandsInTheGamesScreenThroughTheLetterbox)
{
    struct Case {
        const char* What;
        int WindowWidth;
        int WindowHeight;
        int X; // window points, top-left origin
        int Y;
        Vector2 Screen;
    };
    // The screen is 540 by 960 with y pointing up, so a 270 by 480 window scales by 2 and its
    // top-left corner is (0, 960). A 470 wide window leaves (470 - 270) / 2 = 100 points of bar on
    // each side: x 100 maps to 0, and x 50 to (50 - 100) * 2 = -100, not clamped to the edge.
    const Case cases[] = {
        {"the screen's shape, top-left corner", 270, 480, 0, 0, {0, 960}},
        {"the screen's shape, centre", 270, 480, 135, 240, {270, 480}},
        {"a wider window, left edge of the screen", 470, 480, 100, 480, {0, 0}},
        {"a wider window, over the left bar", 470, 480, 50, 240, {-100, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Resized before the motion is pushed, so the Step below maps the point with this case's
        // window size.
        SDL_SetWindowSize(_window, c.WindowWidth, c.WindowHeight);
        PushMotion(c.X, c.Y);
        Step();
        EXPECT_NEAR(InputSystem::Of(world()).mousePosition().x, c.Screen.x, 1e-3f);
        EXPECT_NEAR(InputSystem::Of(world()).mousePosition().y, c.Screen.y, 1e-3f);
    }
}

TEST_F(SdlWindowInput, ClosingTheWindowAsksTheAppToQuit)
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    // Pushing the event is not enough: the request appears only once a Step has read the queue.
    EXPECT_FALSE(Application::isQuitRequested());
    Step();
    EXPECT_TRUE(Application::isQuitRequested());
}

} // namespace
} // namespace Engine
