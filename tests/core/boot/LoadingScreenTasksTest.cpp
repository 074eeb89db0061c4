// The boot's tasks go to the game's loading overlay.
#include "content/ui/LoadingScreenTemplate.h"
#include "core/boot/LoadingScreenTasks.h"
#include "core/ui/loading/LoadingScreen.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

namespace {

class LoadingScreenTasksTest : public Engine::Testing::FrameDriver {};

TEST_F(LoadingScreenTasksTest, TheOverlayShowsFromTheTaskUntilItsScheduledEnd)
{
    Engine::DiContainer container;
    // Both bindings are single, so the screen resolved below is the same object that the tasks
    // drive; a second instance would leave its count at 0.
    container.Bind<UI::LoadingScreen>().FromTemplate(Content::LoadingScreenTemplate()).AsSingle();
    container.Bind<Core::Boot::ILoadingTasks>().To<Core::Boot::LoadingScreenTasks>().AsSingle();
    auto* tasks = container.Resolve<Core::Boot::ILoadingTasks>();
    auto* screen = container.Resolve<UI::LoadingScreen>();
    Step();
    tasks->TaskStarted();
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_EQ(screen->TaskCount(), 1);
    tasks->ScheduleTaskCompletion(3.0);
    // 2.9 s falls short of the scheduled 3.0 s, so the task still counts; the next 0.2 s brings
    // the total to 3.1 s and ends it.
    StepSeconds(2.9);
    EXPECT_EQ(screen->TaskCount(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(screen->TaskCount(), 0);
    EXPECT_TRUE(screen->IsFadingOut());
    // A task that starts and completes while the overlay is fading out must still balance,
    // bringing the count back to 0.
    tasks->TaskStarted();
    tasks->TaskCompleted();
    EXPECT_EQ(screen->TaskCount(), 0);
}

TEST_F(LoadingScreenTasksTest, WithoutALoadingScreenItLogsAndDoesNothing)
{
    Engine::DiContainer container;
    container.Bind<Core::Boot::ILoadingTasks>().To<Core::Boot::LoadingScreenTasks>().AsSingle();
    auto* tasks = container.Resolve<Core::Boot::ILoadingTasks>();
    // The error is logged on resolving, before a task is reported.
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "LoadingScreenTasks: no loading screen is bound; the boot shows none"));
    tasks->TaskStarted();
    tasks->ScheduleTaskCompletion(3.0);
    // Steps past the 3.0 s mark, so a completion left pending would come due here.
    StepSeconds(3.5);
}

} // namespace
