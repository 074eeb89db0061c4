#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "tests/support/FrameDriver.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::FrameDriver;

namespace {

class Host : public Component {};

class RoutineTest : public FrameDriver {
protected:
    RoutineTest()
    {
        go = Create("host");
        host = go->AddComponent<Host>();
    }
    GameObject* go;
    Host* host;
    std::vector<std::string> trace;
};

Routine Co_Instant(std::vector<std::string>& trace)
{
    trace.push_back("instant");
    co_return;
}

Routine Co_OneFrame(std::vector<std::string>& trace)
{
    trace.push_back("child-start");
    co_await NextFrame();
    trace.push_back("child-end");
}

Routine Co_Parent(std::vector<std::string>& trace, bool nestedWaits)
{
    trace.push_back("parent-start");
    if (nestedWaits)
        co_await Co_OneFrame(trace);
    else
        co_await Co_Instant(trace);
    trace.push_back("parent-end");
}

TEST_F(RoutineTest, FirstStepRunsInsideStart)
{
    auto h = host->StartRoutine(Co_OneFrame(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"child-start"}));
    EXPECT_FALSE(h.IsDone());
    Step();
    EXPECT_EQ(trace.back(), "child-end");
    EXPECT_TRUE(h.IsDone());
}

TEST_F(RoutineTest, NestedRoutineFinishingAtOnceCostsNoFrame)
{
    auto h = host->StartRoutine(Co_Parent(trace, false));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent-start", "instant", "parent-end"}));
    EXPECT_TRUE(h.IsDone());
}

TEST_F(RoutineTest, NestedRoutineWaitingResumesParentInTheSameStep)
{
    auto h = host->StartRoutine(Co_Parent(trace, true));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent-start", "child-start"}));
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
    EXPECT_TRUE(h.IsDone());
}

Routine Co_Waits(std::vector<std::string>& trace, float seconds)
{
    co_await WaitForSeconds(seconds);
    trace.push_back("done");
}

TEST_F(RoutineTest, WaitForSecondsTable)
{
    struct Case {
        float seconds;
        int framesBeforeDone; // at 60 Hz
    };
    for (Case c : {Case{0.0f, 1}, Case{1.0f / 60.0f, 1}, Case{0.5f, 30}, Case{0.51f, 31}}) {
        trace.clear();
        auto h = host->StartRoutine(Co_Waits(trace, c.seconds));
        int frames = 0;
        while (!h.IsDone() && frames < 100) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesBeforeDone) << "seconds " << c.seconds;
    }
}

Routine Co_Until(bool& flag, std::vector<std::string>& trace)
{
    co_await WaitUntil([&] { return flag; });
    trace.push_back("met");
}

TEST_F(RoutineTest, WaitUntilAlreadyTrueCostsNoFrame)
{
    bool flag = true;
    host->StartRoutine(Co_Until(flag, trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"met"}));
    flag = false;
    trace.clear();
    auto h = host->StartRoutine(Co_Until(flag, trace));
    Step(3);
    EXPECT_TRUE(trace.empty());
    flag = true;
    Step();
    EXPECT_TRUE(h.IsDone());
}

Routine Co_Shared(WaitForSeconds& wait, std::vector<std::string>& trace, std::string tag)
{
    co_await wait;
    trace.push_back(tag);
    co_await wait;
    trace.push_back(tag);
}

TEST_F(RoutineTest, SharedWaitObjectTimesEachAwaitOnItsOwn)
{
    WaitForSeconds wait(0.1f);
    auto a = host->StartRoutine(Co_Shared(wait, trace, "a"));
    StepSeconds(0.05);
    auto b = host->StartRoutine(Co_Shared(wait, trace, "b"));
    StepSeconds(0.06);
    EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
    StepSeconds(0.05);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    StepSeconds(0.2);
    EXPECT_TRUE(a.IsDone());
    EXPECT_TRUE(b.IsDone());
}

Routine Co_Deep(std::vector<std::string>& trace, int depth)
{
    if (depth == 0) {
        co_await NextFrame();
        trace.push_back("bottom");
        co_return;
    }
    co_await Co_Deep(trace, depth - 1);
    trace.push_back("up" + std::to_string(depth));
}

TEST_F(RoutineTest, StopStopsTheNestedChain)
{
    auto h = host->StartRoutine(Co_Deep(trace, 3));
    host->StopRoutine(h);
    Step(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(h.IsDone());
}

TEST_F(RoutineTest, DeactivatingOwnerStopsRoutinesButDisablingDoesNot)
{
    auto h1 = host->StartRoutine(Co_Waits(trace, 0.1f));
    host->SetEnabled(false);
    StepSeconds(0.2);
    EXPECT_TRUE(h1.IsDone());
    EXPECT_EQ(trace.size(), 1u);
    host->SetEnabled(true);
    auto h2 = host->StartRoutine(Co_Waits(trace, 0.1f));
    go->SetActive(false);
    StepSeconds(0.2);
    EXPECT_TRUE(h2.IsDone());
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(RoutineTest, StartingOnInactiveObjectLogsAndReturnsFinished)
{
    go->SetActive(false);
    auto h = host->StartRoutine(Co_OneFrame(trace));
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

Routine Co_Thrower(std::vector<std::string>& trace)
{
    co_await NextFrame();
    trace.push_back("throw");
    throw std::runtime_error("nested failure");
}

Routine Co_Catcher(std::vector<std::string>& trace)
{
    try {
        co_await Co_Thrower(trace);
    } catch (const std::runtime_error& e) {
        trace.push_back(std::string("caught ") + e.what());
    }
    co_await Co_Thrower(trace); // not caught: the outermost logs and ends
    trace.push_back("unreachable");
}

TEST_F(RoutineTest, ExceptionPropagatesToAwaitingRoutineAndIsLoggedAtTop)
{
    auto h = host->StartRoutine(Co_Catcher(trace));
    Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"throw", "caught nested failure", "throw"}));
    EXPECT_TRUE(h.IsDone());
    ASSERT_EQ(log().Count(LogLevel::Error), 1);
    EXPECT_EQ(log().Entries().back().context, "host");
}

Routine Co_SelfDeactivate(GameObject* go, std::vector<std::string>& trace)
{
    go->SetActive(false);
    trace.push_back("rest of step");
    co_await NextFrame();
    trace.push_back("never");
}

TEST_F(RoutineTest, RoutineDeactivatingItsOwnerFinishesItsStep)
{
    auto h = host->StartRoutine(Co_SelfDeactivate(go, trace));
    Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"rest of step"}));
    EXPECT_TRUE(h.IsDone());
}

Routine Co_EndOfFrame(std::vector<std::string>& trace, World& w)
{
    co_await WaitForEndOfFrame();
    trace.push_back("eof " + std::to_string(w.time().frameCount));
    co_await WaitForEndOfFrame();
    trace.push_back("eof " + std::to_string(w.time().frameCount));
}

TEST_F(RoutineTest, EndOfFrameWaitsResumeOncePerFrame)
{
    long long f = world().time().frameCount;
    host->StartRoutine(Co_EndOfFrame(trace, world()));
    Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"eof " + std::to_string(f + 1), "eof " + std::to_string(f + 2)}));
}

Routine Co_RunawayClean(int& count)
{
    std::vector<std::string> sink;
    for (;;) {
        ++count;
        sink.clear();
        co_await Co_Instant(sink);
    }
}

TEST_F(RoutineTest, RunawaySynchronousNestingIsReportedAndStopped)
{
    int count = 0;
    auto h = host->StartRoutine(Co_RunawayClean(count));
    EXPECT_TRUE(h.IsDone());
    EXPECT_GT(count, 1000);
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

} // namespace

namespace {

Routine Co_TemporaryWait(std::vector<std::string>& trace, std::shared_ptr<bool> flag)
{
    // A named wait holding a copy-captured lambda (see the note in Routine.h).
    WaitUntil released([flag] { return *flag; });
    co_await released;
    trace.push_back("released");
}

TEST_F(RoutineTest, NamedWaitWithCapturesWaitsUntilReleased)
{
    auto flag = std::make_shared<bool>(false);
    auto h = host->StartRoutine(Co_TemporaryWait(trace, flag));
    Step(2);
    EXPECT_TRUE(trace.empty());
    *flag = true;
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"released"}));
    EXPECT_TRUE(h.IsDone());
}

} // namespace
