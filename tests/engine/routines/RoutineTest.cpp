/*
 * Runs routines frame by frame and checks in which step they resume, end, are stopped or fail.
 * Small routines write to a trace or record frame numbers, and the tests compare that record with
 * the steps taken. Starting a routine runs it up to its first wait straight away, so entries can
 * exist before any step. Later parts time waits that are polled through a wrapper instead of being
 * awaited directly, and waits begun at different points of a frame.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/FrameStepHook.h"

#include <functional>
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
        // This name is also the context expected on the logged error in the exception test.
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

// The child ends and the parent goes on within one step, so nesting adds no frame of its own.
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
    // Frames are the seconds times 60, rounded up, and at least one: 0.5 s is 30 frames, 0.51 s is
    // 30.6 and so 31, and 0 s still waits for the next frame.
    for (Case c : {Case{0.0f, 1}, Case{1.0f / 60.0f, 1}, Case{0.5f, 30}, Case{0.51f, 31}}) {
        trace.clear();
        auto h = host->StartRoutine(Co_Waits(trace, c.seconds));
        int frames = 0;
        // The limit of 100 lets a wait that never ends fail the comparison below rather than hang
        // the test.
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

// The condition is tested at once, before a frame passes. With a false flag the routine is held
// through three steps and goes on in the first step after the flag is set.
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

// Takes the wait by reference, so both routines, and both awaits in each, use one object.
Routine Co_Shared(WaitForSeconds& wait, std::vector<std::string>& trace, std::string tag)
{
    co_await wait;
    trace.push_back(tag);
    co_await wait;
    trace.push_back(tag);
}

TEST_F(RoutineTest, SharedWaitObjectTimesEachAwaitOnItsOwn)
{
    // Counted from a's start, b starts at 0.05 s, a's first wait ends near 0.1 s and b's near 0.15
    // s. The checks at 0.11 s and 0.16 s therefore see "a" and then "a", "b". A start time kept in
    // the shared object would be overwritten when b starts.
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

// Depth 3 makes a chain of four routines, of which only the innermost waits for a frame.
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

// Only the outermost is stopped by its handle; the empty trace shows that the innermost did not
// resume either.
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
    // Disabled only: the routine still runs to its end and writes the one entry.
    host->SetEnabled(false);
    StepSeconds(0.2);
    EXPECT_TRUE(h1.IsDone());
    EXPECT_EQ(trace.size(), 1u);
    host->SetEnabled(true);
    auto h2 = host->StartRoutine(Co_Waits(trace, 0.1f));
    // Inactive: the second routine ends without writing, so the trace stays at one entry.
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

// Awaits the thrower twice: the first failure is caught and the routine goes on, the second leaves
// it and ends it.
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
    // Step one throws, is caught and starts the second thrower. Step two throws again and ends the
    // routine, and step three finds nothing left to run.
    Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"throw", "caught nested failure", "throw"}));
    EXPECT_TRUE(h.IsDone());
    ASSERT_EQ(log().Count(LogLevel::Error), 1);
    EXPECT_EQ(log().Entries().back().context, "host");
}

// Deactivates its owner while still inside StartRoutine. The code up to the co_await is finished,
// and nothing after it runs.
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
    // The first step is frame f + 1. A wait begun at the end of that frame must not end in it
    // again, so the second entry comes from f + 2.
    long long f = world().time().frameCount;
    host->StartRoutine(Co_EndOfFrame(trace, world()));
    Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"eof " + std::to_string(f + 1), "eof " + std::to_string(f + 2)}));
}

// Loops without reaching a wait that suspends, so the loop has no end of its own. Clearing sink
// keeps it from growing with each round.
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
    // Asks only that the limit lies above a thousand rounds, not what it is exactly.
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

namespace {

// Polls a wait the way a composite does: never calls its Begin(), only KeepWaiting().
template <typename W>
struct PolledBy {
    // A reference, so the timing stays in the caller's wait even when this wrapper is copied into
    // a routine.
    W& wait;
    bool KeepWaiting() { return wait.KeepWaiting(); }
};

// Restarts the wait on every co_await, as a composite over it does.
template <typename W>
struct AwaitedThrough {
    W& wait;
    // Passing Begin on is the difference from PolledBy: it lets each co_await restart the wait.
    void Begin() { wait.Begin(); }
    bool KeepWaiting() { return wait.KeepWaiting(); }
};

template <typename Wait>
Routine Co_AwaitTwice(Wait wait, std::vector<int>& doneFrames)
{
    for (int i = 0; i < 2; ++i) {
        co_await wait;
        doneFrames.push_back(static_cast<int>(Time::frameCount()));
    }
}

class OwnTimingTest : public RoutineTest {
protected:
    // Frames from the first poll until the wait ends; the wait was made `idleFrames` before.
    template <typename W>
    int FramesWhenFirstPolledLater(W& wait, int idleFrames = 10)
    {
        // Lets time pass between making the wait and its first poll. A wait of 30 frames that
        // counted from its creation would come out 10 short.
        Step(idleFrames);
        bool done = false;
        host->StartRoutine(Co_Flag(PolledBy<W>{wait}, done));
        int frames = 0;
        while (!done && frames < 200) {
            Step();
            ++frames;
        }
        return frames;
    }

    // The frames in which two co_awaits in a row, through something that restarts it, end.
    template <typename W>
    std::vector<int> DoneFramesOfTwoAwaits(W& wait)
    {
        std::vector<int> frames;
        host->StartRoutine(Co_AwaitTwice(AwaitedThrough<W>{wait}, frames));
        // 1.5 s is 90 frames, enough for two waits of 30, so the routine has ended before the list
        // it writes to by reference is returned.
        StepSeconds(1.5);
        return frames;
    }

private:
    template <typename Wait>
    static Routine Co_Flag(Wait wait, bool& done)
    {
        co_await wait;
        done = true;
    }
};

TEST_F(OwnTimingTest, WaitsPolledBySomeoneElseTimeThemselvesFromTheFirstPoll)
{
    struct Case {
        const char* wait;
        float timeScale;
        std::function<int()> framesUntilDone;
        int expected;
    };
    // At half speed a frame brings 1/120 s of scaled time, so 0.5 s takes 60 frames, while the
    // realtime wait stays at 30. The last case has its deadline 30 frames after its creation and
    // spends 10 of them idle, which leaves 20.
    const std::vector<Case> cases{
        {"WaitForSeconds(0.5)", 1.0f, [&] { WaitForSeconds w(0.5f); return FramesWhenFirstPolledLater(w); }, 30},
        {"WaitForSeconds(0.5) at half speed", 0.5f, [&] { WaitForSeconds w(0.5f); return FramesWhenFirstPolledLater(w); }, 60},
        {"WaitForSeconds(0)", 1.0f, [&] { WaitForSeconds w(0.0f); return FramesWhenFirstPolledLater(w); }, 1},
        {"WaitForSecondsRealtime(0.5) at half speed", 0.5f,
         [&] { WaitForSecondsRealtime w(0.5f); return FramesWhenFirstPolledLater(w); }, 30},
        {"NextFrame", 1.0f, [&] { NextFrame w; return FramesWhenFirstPolledLater(w); }, 1},
        // Its deadline is fixed when it is made, not when it is first polled.
        {"WaitUntilOrSeconds(never, 0.5)", 1.0f,
         [&] { WaitUntilOrSeconds w([] { return false; }, 0.5f); return FramesWhenFirstPolledLater(w); }, 20},
    };
    for (const Case& c : cases) {
        world().SetTimeScale(c.timeScale);
        EXPECT_EQ(c.framesUntilDone(), c.expected) << c.wait;
    }
}

TEST_F(OwnTimingTest, EachAwaitRestartsAReusedWaitsTiming)
{
    struct Case {
        const char* wait;
        std::function<std::vector<int>()> doneFrames;
        int framesPerAwait;
    };
    const std::vector<Case> cases{
        {"WaitForSeconds(0.5)", [&] { WaitForSeconds w(0.5f); return DoneFramesOfTwoAwaits(w); }, 30},
        {"WaitForSecondsRealtime(0.5)", [&] { WaitForSecondsRealtime w(0.5f); return DoneFramesOfTwoAwaits(w); }, 30},
        {"NextFrame", [&] { NextFrame w; return DoneFramesOfTwoAwaits(w); }, 1},
    };
    for (const Case& c : cases) {
        const int start = static_cast<int>(Time::frameCount());
        // The second wait starts in the frame the first ended in, so 30 frames each give start +
        // 30 and start + 60.
        EXPECT_EQ(c.doneFrames(), (std::vector<int>{start + c.framesPerAwait, start + 2 * c.framesPerAwait})) << c.wait;
    }
}

} // namespace

namespace {

Routine Co_RecordResume(Routine wait, long long& resumedIn)
{
    co_await std::move(wait);
    resumedIn = Time::frameCount();
}

// Both makers have the same signature, so their addresses can share one list in the test below.
Routine Co_NextFrame() { co_await NextFrame(); }
Routine Co_ZeroSeconds() { co_await WaitForSeconds(0.0f); }

TEST_F(RoutineTest, AWaitBegunAnywhereInFrameNEndsInFrameNPlusOne)
{
    Testing::FrameStepHook hook(world());
    for (auto* make : {&Co_NextFrame, &Co_ZeroSeconds}) {
        for (const auto& [point, name] : Testing::FrameStepHook::AllPoints()) {
            // Between frames the counter still shows the frame just ended; at the other points the
            // routine starts inside the coming step, one higher. From a count of 10 the wait is
            // begun in 10 or 11 and must end in 11 or 12.
            const long long madeIn = world().time().frameCount + (point == Testing::FrameStepHook::Point::BetweenFrames ? 0 : 1);
            // Stays at -1, which matches no frame, if the routine never goes on.
            long long resumedIn = -1;
            hook.Arm(point, [&] { host->StartRoutine(Co_RecordResume(make(), resumedIn)); });
            Step(3);
            EXPECT_EQ(resumedIn, madeIn + 1) << "begun at " << name;
        }
    }
}

} // namespace
