/*
 * Checks how long a routine holds on to what it was given, by counting references before, during
 * and after its run. Routines are started with a Ref, a shared pointer or a wait that owns one,
 * and then finish, are stopped, or see the watched object destroyed. The counts must come back to
 * the starting value, or to the one handle the test itself holds. The static assertions do their
 * part at compile time, fixing which waits may be awaited as temporaries.
 */
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "tests/support/FrameDriver.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using Engine::Testing::FrameDriver;

namespace {

class Host : public Component {};
class Target : public Component {};

// A routine's by-value parameters live in its frame: each one stays valid across waits after
// the caller's copy is gone, and a Ref still reads empty once its object is destroyed.
class RoutineParameterTest : public FrameDriver {
protected:
    // The baseline is taken after probe is stored, so it already includes that handle. Tests
    // compare against it instead of a fixed number.
    RoutineParameterTest()
    {
        host = Create("host")->AddComponent<Host>();
        targetObject = Create("target");
        target = targetObject->AddComponent<Target>();
        probe = target->handle();
        Step(); // past the frame that starts them
        baseline = Refs();
    }
    int Refs() const { return probe.get()->refs; }

    Host* host;
    GameObject* targetObject;
    Target* target;
    Detail::HandlePtr probe; // keeps the count readable after the target is gone
    int baseline = 0;
    std::vector<std::string> trace;
};

// Waits before each entry, so the first one tells of the frame after the start, and three frames
// give three entries.
Routine Co_Watch(Ref<Target> target, std::vector<std::string>& trace, int frames)
{
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        trace.push_back(target ? "alive" : "empty");
    }
}

Routine Co_WatchNested(Target* target, std::vector<std::string>& trace, int frames)
{
    co_await Co_Watch(target, trace, frames); // the parameter is made from a pointer in the co_await
}

// Holds its own Ref while the nested routine holds another, which is why its case counts two
// copies. The last entry comes from the outer parameter, after the nested routine has ended.
Routine Co_WatchNestedCopy(Ref<Target> target, std::vector<std::string>& trace, int frames)
{
    co_await Co_Watch(target, trace, frames);
    trace.push_back(target ? "outer alive" : "outer empty");
}

TEST_F(RoutineParameterTest, RefByValueOutlivesTheCallersCopyAndReadsEmptyOnceDestroyed)
{
    struct Case {
        const char* how;
        std::function<RoutineHandle(Host&, Target*, std::vector<std::string>&)> start;
        // Refs that must remain once start has returned and its local variables are gone.
        int copiesInFrames;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a copy of a Ref that goes away",
         [](Host& h, Target* t, std::vector<std::string>& trace) {
             Ref<Target> local = t;
             return h.StartRoutine(Co_Watch(local, trace, 3));
         },
         1, {"alive", "empty", "empty"}},
        {"a moved Ref",
         [](Host& h, Target* t, std::vector<std::string>& trace) {
             Ref<Target> local = t;
             return h.StartRoutine(Co_Watch(std::move(local), trace, 3));
         },
         1, {"alive", "empty", "empty"}},
        {"a pointer made into the parameter",
         [](Host& h, Target* t, std::vector<std::string>& trace) { return h.StartRoutine(Co_Watch(t, trace, 3)); },
         1, {"alive", "empty", "empty"}},
        {"a pointer, in a nested co_await",
         [](Host& h, Target* t, std::vector<std::string>& trace) { return h.StartRoutine(Co_WatchNested(t, trace, 3)); },
         1, {"alive", "empty", "empty"}},
        {"a Ref copied on into a nested routine",
         [](Host& h, Target* t, std::vector<std::string>& trace) {
             return h.StartRoutine(Co_WatchNestedCopy(Ref<Target>(t), trace, 3));
         },
         2, {"alive", "empty", "empty", "outer empty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        trace.clear();
        auto* object = Create("target");
        Target* watched = object->AddComponent<Target>();
        Detail::HandlePtr watchedProbe = watched->handle();
        Step();
        // Measured for each case, since each has its own object and its own handle on it.
        const int before = watchedProbe.get()->refs;

        RoutineHandle handle = c.start(*host, watched, trace);
        EXPECT_EQ(watchedProbe.get()->refs, before + c.copiesInFrames);
        // This step gives "alive". After the destruction two more steps give "empty" twice, and
        // the third is to spare.
        Step();
        DestroyImmediate(object);
        Step(3);

        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(trace, c.expected);
        EXPECT_EQ(watchedProbe.get()->object, nullptr);
        EXPECT_EQ(watchedProbe.get()->refs, 1) << "only the probe is left";
    }
}

// Takes four owning parameters by value and reads them only after two waits, when the caller's
// variables may be long gone.
Routine Co_KeepAll(Ref<Target> target, std::shared_ptr<int> shared, std::function<int()> call, std::string text,
                   std::vector<std::string>& trace)
{
    co_await NextFrame();
    co_await WaitForSeconds(0.1f);
    trace.push_back(std::string(target ? "alive" : "empty") + " " + std::to_string(*shared) + " " +
                    std::to_string(call()) + " " + text);
}

TEST_F(RoutineParameterTest, OwningParametersByValueAreReleasedOnceWhenTheRoutineEnds)
{
    auto shared = std::make_shared<int>(7);
    auto captured = std::make_shared<int>(5);
    {
        std::function<int()> call = [captured] { return *captured; };
        // Too long to fit inside the string object, so its characters are on the heap and each
        // copy owns a block of its own.
        std::string text = "a text longer than the short-string buffer of the library";
        host->StartRoutine(Co_KeepAll(target, shared, call, text, trace));
    }
    // Two owners each: the variable here and the routine's frame. For captured, the second is the
    // copy inside the frame's function object, as call itself ended with the block.
    EXPECT_EQ(shared.use_count(), 2);
    EXPECT_EQ(captured.use_count(), 2);
    EXPECT_EQ(Refs(), baseline + 1);

    StepSeconds(0.5);
    EXPECT_EQ(trace, (std::vector<std::string>{"alive 7 5 a text longer than the short-string buffer of the library"}));
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(Refs(), baseline);
}

TEST_F(RoutineParameterTest, StoppedRoutineReleasesItsParametersOnce)
{
    auto shared = std::make_shared<int>(1);
    RoutineHandle handle = host->StartRoutine(Co_KeepAll(target, shared, [] { return 0; }, "short", trace));
    // Gets past NextFrame and into the 0.1 s wait, so the stop meets a routine suspended midway.
    Step();
    host->StopRoutine(handle);
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_EQ(Refs(), baseline);
    EXPECT_TRUE(trace.empty());
}

// A named wait may own what it polls: the routine's frame keeps the one copy.
Routine Co_UntilGone(Ref<Target> target, std::vector<std::string>& trace)
{
    WaitUntil gone([target] { return !target; });
    co_await gone;
    trace.push_back("gone");
}

TEST_F(RoutineParameterTest, NamedWaitOwningARefIsReleasedOnce)
{
    RoutineHandle handle = host->StartRoutine(Co_UntilGone(target, trace));
    EXPECT_EQ(Refs(), baseline + 2) << "the parameter and the wait's copy";
    Step(2);
    EXPECT_TRUE(trace.empty());
    DestroyImmediate(targetObject);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"gone"}));
    EXPECT_TRUE(handle.IsDone());
    // With the target destroyed and the routine ended, probe holds the last reference.
    EXPECT_EQ(probe.get()->refs, 1);
}

// g++ 12 releases twice whatever a wait made inside the co_await expression owns, so such a
// wait does not compile; one that owns nothing, or a named one, does.
struct OwnsARef {
    // A Ref is counted, so destroying this predicate has work to do; the raw pointer in the next
    // one has none.
    Ref<Target> target;
    bool operator()() const { return !target; }
};
struct OwnsAPointer {
    const Target* target;
    bool operator()() const { return target == nullptr; }
};

// True when await_transform accepts the wait as an rvalue, which is what a wait written inside
// co_await is. A refusal makes the concept false instead of stopping the build, so both answers
// can be asserted.
template <typename W>
concept AwaitableAsTemporary = requires(Routine::promise_type& promise, W wait) { promise.await_transform(std::move(wait)); };
// The same question for an lvalue, the form a named wait takes.
template <typename W>
concept AwaitableByName = requires(Routine::promise_type& promise, W& wait) { promise.await_transform(wait); };

static_assert(AwaitableAsTemporary<WaitUntil<OwnsAPointer>>);
static_assert(AwaitableAsTemporary<WaitWhile<OwnsAPointer>>);
static_assert(AwaitableAsTemporary<WaitUntilOrSeconds<OwnsAPointer>>);
static_assert(!AwaitableAsTemporary<WaitUntil<OwnsARef>>);
static_assert(!AwaitableAsTemporary<WaitWhile<OwnsARef>>);
static_assert(!AwaitableAsTemporary<WaitUntilOrSeconds<OwnsARef>>);
// Refused by its type, whatever callable it holds, because a std::function may own one.
static_assert(!AwaitableAsTemporary<WaitUntil<std::function<bool()>>>);
static_assert(AwaitableByName<WaitUntil<OwnsARef>>);
static_assert(AwaitableByName<WaitWhile<std::function<bool()>>>);
static_assert(AwaitableByName<WaitUntilOrSeconds<OwnsARef>>);

Routine Co_TemporaryWaitOnAPointer(const Target* target, bool& released, std::vector<std::string>& trace)
{
    co_await WaitUntil([target, &released] { return target != nullptr && released; });
    trace.push_back("released");
}

TEST_F(RoutineParameterTest, TemporaryWaitOwningNothingStillWaits)
{
    bool released = false;
    RoutineHandle handle = host->StartRoutine(Co_TemporaryWaitOnAPointer(target, released, trace));
    Step(2);
    EXPECT_TRUE(trace.empty());
    // The predicate holds a reference to this flag, so the next poll sees the change.
    released = true;
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"released"}));
    EXPECT_TRUE(handle.IsDone());
}

} // namespace
