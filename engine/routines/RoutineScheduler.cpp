/*
 * Runs coroutines in steps across frames. Start() moves a routine into a shared RoutineState and
 * runs it up to its first wait; the awaiters in Routine.h call BeginWait(), which notes in that
 * state what to wait for and which coroutine to resume. ResumeAfterUpdate() and
 * ResumeAtEndOfFrame() walk the list, each serving its own wait kinds, and hand ready routines to
 * Resume(). A step that ends or stops the routine leads to Finish(), which destroys the coroutine
 * frame, and Compact() drops done states after each walk.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {
namespace {
// Routine completions chained within one step before we call it runaway recursion.
constexpr int kMaxNestedPerStep = 100000;
} // namespace

// Covers a state let go before Finish() ran, as at scheduler shutdown. A nested routine awaited as
// a temporary lives in the awaiting frame, so destroying the root takes it along.
RoutineState::~RoutineState()
{
    if (root)
        root.destroy();
}

namespace Detail {

void BeginWait(RoutineState& state, std::coroutine_handle<> current, WaitKind kind, double seconds,
               std::function<bool()> keepWaiting)
{
    World* world = World::Current();
    // This may be a nested coroutine; the scheduler resumes it directly, and FinalAwaiter hands
    // control back to its parent when it ends.
    state.current = current;
    state.waitKind = kind;
    state.keepWaiting = std::move(keepWaiting);
    state.waitFrame = world ? world->time().frameCount : 0;
    state.waitBeganAtEndOfFrame = world && world->isInEndOfFrame();
    if (kind == WaitKind::Seconds)
        state.deadline = (world ? world->time().time : 0.0) + seconds;
    else if (kind == WaitKind::SecondsRealtime)
        state.deadline = (world ? world->time().realtimeSinceStartup : 0.0) + seconds;
    // Only a real suspension resets the count; a poll already met never gets here.
    state.nestedThisStep = 0;
}

void CountNested(RoutineState& state)
{
    // The 100001st nested await without a suspension sets stopped. NestedAwaiter then suspends the
    // caller instead of running the child, and Resume() cleans up.
    if (++state.nestedThisStep > kMaxNestedPerStep && !state.nestingReported) {
        state.nestingReported = true;
        Log::Error("Routine nesting grows without bound within one frame; stopping it", state.ownerName);
        state.stopped = true;
    }
}

void WaitTiming::Begin(double now)
{
    _frame = Time::frameCount();
    _began = now;
}

bool WaitTiming::InFrameBegun() const { return Time::frameCount() == _frame; }

double ScaledTimeNow() { return Time::timeAsDouble(); }

} // namespace Detail

template <>
double BasicWaitForSeconds<false>::Now() { return Detail::ScaledTimeNow(); }
template <>
double BasicWaitForSeconds<true>::Now()
{
    // The World's double clock: rounded to float, a whole number of frames can read a hair short.
    World* world = World::Current();
    return world ? world->time().realtimeSinceStartup : 0.0;
}

RoutineScheduler::~RoutineScheduler()
{
    // Handles held elsewhere share these states; the mark makes them report done although the
    // routine never ended.
    for (auto& r : _routines)
        r->stopped = true;
    _routines.clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine)
{
    auto state = std::make_shared<RoutineState>();
    if (owner) {
        state->owner = owner;
        state->hasOwner = true;
        state->ownerName = owner->name();
        if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            Log::Error("Coroutine couldn't be started because the game object '" + owner->name() + "' is inactive!",
                       owner->name());
            state->finished = true;
            return RoutineHandle(state); // the routine's frame dies with `routine`
        }
    }
    if (!routine.valid()) {
        state->finished = true;
        return RoutineHandle(state);
    }
    state->root = routine.Release();
    // The awaiters reach the state through this pointer, so it must be set before the first step.
    // It stays valid because the state owns the frame.
    state->root.promise().state = state.get();
    state->current = state->root;
    // Listed before its first step, so a StopAll() made from within that step finds it.
    _routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state)
{
    if (state->IsDone() || !state->current)
        return;
    state->waitKind = WaitKind::None;
    // While this is set, Stop() only marks the routine, since destroying a frame that is still
    // executing is undefined.
    state->running = true;
    state->current.resume();
    state->running = false;
    if (state->finished || state->stopped)
        Finish(state);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state)
{
    if (state->root) {
        // A nested routine's exception is rethrown in its parent, so only one that escaped the
        // root arrives here. It lives in the promise and must be logged before the frame is
        // destroyed.
        if (!state->stopped && state->root.done() && state->root.promise().exception) {
            try {
                std::rethrow_exception(state->root.promise().exception);
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in routine: ") + e.what(), state->ownerName);
            } catch (...) {
                Log::Error("Unknown exception in routine", state->ownerName);
            }
        }
        // The handles are cleared first, so destructors of the routine's locals see no live root
        // and ~RoutineState() cannot destroy it twice.
        auto root = std::exchange(state->root, {});
        state->current = {};
        root.destroy();
    }
    state->finished = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    auto& state = handle.state();
    if (!state || state->IsDone())
        return;
    state->stopped = true;
    // A routine that stops itself finishes its current step; Resume() cleans it up after.
    if (!state->running)
        Finish(state);
}

void RoutineScheduler::StopAll(const Component* owner)
{
    // Walks a copy, because stopping destroys locals whose destructors may start routines and grow
    // the list.
    for (auto& state : std::vector(_routines))
        if (state->hasOwner && state->owner.get() == owner)
            Stop(RoutineHandle(state));
}

void RoutineScheduler::StopAllOwnedBy(const std::vector<Component*>& owners)
{
    if (owners.empty())
        return;
    for (auto& state : std::vector(_routines)) {
        if (!state->hasOwner || state->IsDone())
            continue;
        Component* owner = state->owner.get();
        // A routine whose owner is already gone is stopped too, whether or not that owner was
        // listed.
        if (!owner || std::find(owners.begin(), owners.end(), owner) != owners.end())
            Stop(RoutineHandle(state));
    }
}

void RoutineScheduler::ResumeAfterUpdate()
{
    const FrameTime& t = _world.time();
    // Routines started during this walk wait for a later frame, so a snapshot is enough.
    auto snapshot = _routines;
    for (auto& state : snapshot) {
        if (state->IsDone())
            continue;
        if (state->hasOwner && !state->owner) {
            Stop(RoutineHandle(state));
            continue;
        }
        // A wait begun in frame 7 is first considered in frame 8, so even a zero-second wait costs
        // a frame.
        if (state->waitFrame >= t.frameCount)
            continue;
        bool ready = false;
        switch (state->waitKind) {
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Seconds: ready = t.time >= state->deadline; break;
        case WaitKind::SecondsRealtime: ready = t.realtimeSinceStartup >= state->deadline; break;
        case WaitKind::Poll: ready = !state->keepWaiting(); break;
        // End-of-frame waits are left to ResumeAtEndOfFrame().
        case WaitKind::EndOfFrame:
        case WaitKind::None: break;
        }
        if (ready)
            Resume(state);
    }
    Compact();
}

// A wait begun earlier in this frame resumes at this frame's end.
void RoutineScheduler::ResumeAtEndOfFrame()
{
    const long long frame = _world.time().frameCount;
    auto snapshot = _routines;
    for (auto& state : snapshot) {
        if (state->IsDone() || state->waitKind != WaitKind::EndOfFrame)
            continue;
        // A wait begun at this frame's end waits for the next frame's end.
        if (state->waitFrame == frame && state->waitBeganAtEndOfFrame)
            continue;
        Resume(state);
    }
    Compact();
}

void RoutineScheduler::Compact()
{
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](const auto& s) { return s->IsDone(); }),
                    _routines.end());
}

int RoutineScheduler::runningCount() const
{
    // Done states stay listed until the next Compact(), so the list's size would overcount.
    return static_cast<int>(std::count_if(_routines.begin(), _routines.end(), [](const auto& s) { return !s->IsDone(); }));
}

} // namespace Engine
