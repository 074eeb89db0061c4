// The executable's frame loops: where they stop, and the paced loop's frame times and waits.
#include "app/FrameLoop.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/app/FakeClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace App {
namespace {

using Testing::FakeClock;

// Asks the world or the app to quit in the given frame's update.
class QuitInFrame final : public Engine::Component {
public:
    void Update() override
    {
        ++_updates;
        if (_updates == worldQuitAt)
            world()->RequestQuit();
        if (_updates == appQuitAt)
            Engine::Application::Quit();
    }
    int worldQuitAt = -1;
    int appQuitAt = -1;

private:
    int _updates = 0;
};

struct LoopCase {
    const char* What;
    int Frames;         // the bound, -1: none
    int WorldQuitAt;    // update that asks the world to quit, -1: never
    int AppQuitAt;      // update that asks the app to quit, -1: never
    int TargetFrameRate;
    int ExpectedFrames;
};

class FrameLoops : public ::testing::TestWithParam<LoopCase> {
protected:
    FrameLoops()
    {
        Engine::Application::ClearQuitRequest();
        _world.CreateScene("Loop").Start();
        _render = &_world.AddSystem(std::make_unique<Engine::RenderSystem>(_world, std::make_unique<Engine::NullRenderer>()));
        _probe = Engine::GameObject::Create("Probe")->AddComponent<QuitInFrame>();
        const LoopCase& c = GetParam();
        _probe->worldQuitAt = c.WorldQuitAt;
        _probe->appQuitAt = c.AppQuitAt;
        _render->quality().SetTargetFrameRate(c.TargetFrameRate);
    }
    ~FrameLoops() override { Engine::Application::ClearQuitRequest(); }

    Engine::LogCapture _log;
    Engine::World _world;
    Engine::RenderSystem* _render = nullptr;
    QuitInFrame* _probe = nullptr;
};

TEST_P(FrameLoops, PacedLoopStopsWhereAskedAndHoldsTheTargetRate)
{
    const LoopCase& c = GetParam();
    FakeClock clock;
    FramePacer pacer = clock.MakePacer();
    EXPECT_EQ(FrameLoop::RunPaced(_world, *_render, c.Frames, pacer), c.ExpectedFrames) << c.What;
    EXPECT_EQ(_world.time().frameCount, c.ExpectedFrames) << c.What;
    if (c.TargetFrameRate <= 0) {
        EXPECT_TRUE(clock.sleeps.empty()) << c.What;
        return;
    }
    // Frames take no time on the fake clock: each one waits out its whole share of a second,
    // and the next advances the game by exactly that share.
    const double period = 1.0 / c.TargetFrameRate;
    ASSERT_EQ(clock.sleeps.size(), static_cast<std::size_t>(c.ExpectedFrames)) << c.What;
    for (const auto& sleep : clock.sleeps)
        EXPECT_NEAR(std::chrono::duration<double>(sleep).count(), period, 1e-6) << c.What;
    EXPECT_NEAR(_world.time().time, FramePacer::FirstFrameSeconds + (c.ExpectedFrames - 1) * period, 1e-4) << c.What;
}

TEST_P(FrameLoops, FixedStepLoopStopsWhereAsked)
{
    const LoopCase& c = GetParam();
    EXPECT_EQ(FrameLoop::RunFixedStep(_world, c.Frames), c.ExpectedFrames) << c.What;
    EXPECT_EQ(_world.time().frameCount, c.ExpectedFrames) << c.What;
}

INSTANTIATE_TEST_SUITE_P(Stops, FrameLoops,
                         ::testing::Values(LoopCase{"bound", 3, -1, -1, 60, 3},
                                           LoopCase{"no frames", 0, -1, -1, 60, 0},
                                           LoopCase{"world quits", -1, 2, -1, 30, 2},
                                           LoopCase{"app quits", 10, -1, 4, 60, 4},
                                           LoopCase{"bound before the quit", 2, 5, -1, 0, 2}));

} // namespace
} // namespace App
