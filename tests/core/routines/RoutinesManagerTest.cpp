/*
 * Checks when the handle from StartManagedRoutine reports Finished: after the last awaited frame,
 * right after a Stop, or before the start call even returns when the routine has nothing to wait
 * for. A coroutine that raises a counter once per frame makes progress visible, and Step moves the
 * frames on.
 */
#include "core/routines/RoutinesManager.h"
#include "tests/support/FrameDriver.h"

using Core::Routines::RoutinesManager;
using Engine::Testing::FrameDriver;

namespace {

// The coroutine keeps the reference to the counter across frames, so the counter must live until
// the routine ends or is stopped.
Engine::Routine Co_CountFrames(int& frames, int total)
{
    for (int i = 0; i < total; ++i) {
        co_await Engine::NextFrame();
        ++frames;
    }
}

class RoutinesManagerTest : public FrameDriver {
protected:
    RoutinesManager* manager = Create("RoutinesManager")->AddComponent<RoutinesManager>();
};

TEST_F(RoutinesManagerTest, HandleFinishesWhenTheRoutineEnds)
{
    int frames = 0;
    auto handle = manager->StartManagedRoutine(Co_CountFrames(frames, 3));
    EXPECT_FALSE(handle->Finished);
    Step(3);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(handle->Finished);
    handle->Stop(); // after the end: nothing to do
    EXPECT_TRUE(handle->Finished);
}

TEST_F(RoutinesManagerTest, StopCancelsTheRoutineOnce)
{
    int frames = 0;
    auto handle = manager->StartManagedRoutine(Co_CountFrames(frames, 10));
    Step(2);
    handle->Stop();
    EXPECT_TRUE(handle->Finished);
    Step(5);
    EXPECT_EQ(frames, 2) << "a stopped routine never runs again";
    handle->Stop();
}

TEST_F(RoutinesManagerTest, ARoutineWithoutWaitsIsFinishedAtOnce)
{
    int frames = 0;
    auto handle = manager->StartManagedRoutine(Co_CountFrames(frames, 0));
    EXPECT_TRUE(handle->Finished);
}

} // namespace
