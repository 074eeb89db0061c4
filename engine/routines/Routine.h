#pragma once
// Routines: C++20 coroutines that run across frames. A routine's first step runs inside the
// call that starts it; `co_await` of a wait suspends it until the scheduler resumes it.
//
//   Routine Co_Fade(CanvasGroup* g) { for (...) { g->alpha -= 0.1f; co_await NextFrame(); } }
//   StartRoutine(Co_Fade(group));
//
// Take parameters by value (a Ref, a shared_ptr, a string): the frame keeps its own copy, and
// a Ref in it reads empty once its object is gone. A reference parameter can outlive what the
// caller passed once the routine waits.
//
// g++ 12 copies a lambda, or a braced struct, made inside a co_await expression bit for bit
// and destroys both copies, so whatever it owns (a Ref, a shared_ptr, a std::function) is
// released twice. Build such a thing in a statement of its own first. For the waits this is
// enforced: a wait made in the co_await itself must own nothing (capture pointers, references
// and plain values), or it does not compile; name any other wait first.
//   WaitUntil ready([job] { return job->IsDone(); });
//   co_await ready;
#include "engine/core/Object.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

class Component;
struct RoutineState;

// -- built-in waits ------------------------------------------------------------------------
// Each may be shared and reused: a co_await restarts its timing for that routine. Each also
// has KeepWaiting() so waits compose: polled by something else (a composite), a wait times
// itself from its first poll, or from its last Begin() (which co_await of a composite calls).
// Polled in the frame its timing began, a wait keeps waiting, as a co_await of it would.

namespace Detail {
// When a polled wait's timing began: the frame, and the clock it measures.
class WaitTiming {
public:
    void Begin(double now = 0.0);
    void BeginIfNew(double now = 0.0)
    {
        if (_frame < 0)
            Begin(now);
    }
    bool InFrameBegun() const;
    double began() const { return _began; }

private:
    long long _frame = -1;
    double _began = 0.0;
};
} // namespace Detail

class NextFrame {
public:
    void Begin() { _timing.Begin(); }
    bool KeepWaiting()
    {
        _timing.BeginIfNew();
        return _timing.InFrameBegun();
    }

private:
    Detail::WaitTiming _timing;
};

// Waits a number of seconds of scaled game time (Realtime: of unscaled real time).
template <bool Realtime>
class BasicWaitForSeconds {
public:
    explicit BasicWaitForSeconds(float seconds) : _seconds(seconds) {}
    float seconds() const { return _seconds; }
    void Begin() { _timing.Begin(Now()); }
    bool KeepWaiting()
    {
        _timing.BeginIfNew(Now());
        return _timing.InFrameBegun() || Now() < _timing.began() + _seconds;
    }

private:
    static double Now();
    float _seconds;
    Detail::WaitTiming _timing;
};
template <>
double BasicWaitForSeconds<false>::Now();
template <>
double BasicWaitForSeconds<true>::Now();
using WaitForSeconds = BasicWaitForSeconds<false>;
using WaitForSecondsRealtime = BasicWaitForSeconds<true>;

// The predicate waits keep their predicate as it is given, so that whether one owns anything
// shows in its type (see the rule at the top).
template <typename Predicate>
    requires std::predicate<const Predicate&>
class WaitUntil {
public:
    explicit WaitUntil(Predicate predicate) : _predicate(std::move(predicate)) {}
    void Begin() {}
    bool KeepWaiting() const { return !_predicate(); }

private:
    Predicate _predicate;
};

template <typename Predicate>
    requires std::predicate<const Predicate&>
class WaitWhile {
public:
    explicit WaitWhile(Predicate predicate) : _predicate(std::move(predicate)) {}
    void Begin() {}
    bool KeepWaiting() const { return _predicate(); }

private:
    Predicate _predicate;
};

struct WaitForEndOfFrame {};

namespace Detail {
double ScaledTimeNow();
} // namespace Detail

// Waits until the predicate holds or the time runs out; the deadline is fixed when created,
// so awaiting it late or again does not extend it.
template <typename Predicate>
    requires std::predicate<const Predicate&>
class WaitUntilOrSeconds {
public:
    WaitUntilOrSeconds(Predicate predicate, float seconds)
        : _predicate(std::move(predicate)), _endTime(Detail::ScaledTimeNow() + seconds)
    {
    }
    void Begin() {}
    bool KeepWaiting() const { return !_predicate() && !TimedOut(); }
    bool TimedOut() const { return Detail::ScaledTimeNow() >= _endTime; }

private:
    Predicate _predicate;
    double _endTime;
};

template <typename T>
inline constexpr bool IsBuiltinWait = std::is_same_v<T, NextFrame> || std::is_same_v<T, WaitForSeconds> ||
                                      std::is_same_v<T, WaitForSecondsRealtime> || std::is_same_v<T, WaitForEndOfFrame>;

// Anything the scheduler can poll once per frame.
template <typename T>
concept KeepWaitingObject = !IsBuiltinWait<std::remove_cvref_t<T>> && requires(T& t) {
    { t.KeepWaiting() } -> std::convertible_to<bool>;
};
// Asynchronous handles (asset loads, downloads): done when IsDone() says so.
template <typename T>
concept DoneObject = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
} && !KeepWaitingObject<T>;

// -- the routine type --------------------------------------------------------------------------

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    struct NestedAwaiter;
    NestedAwaiter operator co_await() && noexcept;

private:
    friend struct promise_type;
    void Destroy()
    {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// What the outermost routine is waiting for. Owned by the scheduler; shared with handles.
enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, Poll, EndOfFrame };

struct RoutineState {
    Ref<Component> owner;
    bool hasOwner = false;
    std::string ownerName;
    Routine::Handle root;
    std::coroutine_handle<> current; // the innermost routine, resumed by the scheduler
    WaitKind waitKind = WaitKind::None;
    double deadline = 0.0;
    std::function<bool()> keepWaiting;
    long long waitFrame = 0;   // frame in which the wait began
    bool waitBeganAtEndOfFrame = false;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    int nestedThisStep = 0;
    bool nestingReported = false;

    ~RoutineState();
    bool IsDone() const { return finished || stopped; }
};

// The caller's view of a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsDone() const { return !_state || _state->IsDone(); }
    bool IsRunning() const { return !IsDone(); }
    bool valid() const { return static_cast<bool>(_state); }
    const std::shared_ptr<RoutineState>& state() const { return _state; }
    void Reset() { _state.reset(); }

private:
    std::shared_ptr<RoutineState> _state;
};

namespace Detail {
// Records the wait in the outermost routine's state. Defined in RoutineScheduler.cpp.
void BeginWait(RoutineState& state, std::coroutine_handle<> current, WaitKind kind, double seconds,
               std::function<bool()> keepWaiting);
void CountNested(RoutineState& state);
} // namespace Detail

struct Routine::promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    bool runningEagerly = false; // first step run from the caller's await_ready

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept
        {
            auto& p = h.promise();
            if (p.runningEagerly)
                return std::noop_coroutine(); // back into the caller's await_ready
            if (p.continuation) {
                if (p.state)
                    p.state->current = p.continuation;
                return p.continuation;
            }
            if (p.state)
                p.state->finished = true;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    // -- waits
    template <typename Kind>
    struct SimpleWait {
        RoutineState* state;
        WaitKind kind;
        double seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { Detail::BeginWait(*state, h, kind, seconds, {}); }
        void await_resume() const noexcept {}
    };
    struct PollWait {
        RoutineState* state;
        std::function<bool()> keepWaiting;
        bool await_ready() const { return !keepWaiting(); } // already met: costs no frame
        void await_suspend(std::coroutine_handle<> h) { Detail::BeginWait(*state, h, WaitKind::Poll, 0.0, keepWaiting); }
        void await_resume() const noexcept {}
    };

    SimpleWait<NextFrame> await_transform(NextFrame) { return {state, WaitKind::NextFrame, 0.0}; }
    SimpleWait<WaitForSeconds> await_transform(const WaitForSeconds& w) { return {state, WaitKind::Seconds, w.seconds()}; }
    SimpleWait<WaitForSecondsRealtime> await_transform(const WaitForSecondsRealtime& w)
    {
        return {state, WaitKind::SecondsRealtime, w.seconds()};
    }
    SimpleWait<WaitForEndOfFrame> await_transform(WaitForEndOfFrame) { return {state, WaitKind::EndOfFrame, 0.0}; }

    template <KeepWaitingObject T>
    PollWait await_transform(T& w)
    {
        if constexpr (requires { w.Begin(); })
            w.Begin();
        return {state, [&w] { return static_cast<bool>(w.KeepWaiting()); }};
    }
    // A temporary lives in the coroutine frame until the full expression ends, across the wait.
    template <KeepWaitingObject T>
        requires(!std::is_lvalue_reference_v<T> && std::is_trivially_destructible_v<T>)
    PollWait await_transform(T&& w)
    {
        return await_transform(static_cast<T&>(w));
    }
    // A temporary wait that owns something would have it released twice by g++ 12 (see the
    // top of this file): name the wait in a statement before the co_await.
    template <KeepWaitingObject T>
        requires(!std::is_lvalue_reference_v<T> && !std::is_trivially_destructible_v<T>)
    PollWait await_transform(T&& w) = delete;
    template <DoneObject T>
    PollWait await_transform(T& h) { return {state, [&h] { return !h.IsDone(); }}; }
    template <DoneObject T>
    PollWait await_transform(T&& h) { return await_transform(static_cast<T&>(h)); }

    NestedAwaiter await_transform(Routine&& nested);
};

// A nested routine runs its first step eagerly, inside await_ready, so a loop of routines that
// finish at once never deepens the stack; only one that waits suspends its caller.
struct Routine::NestedAwaiter {
    Handle child;
    promise_type* parent = nullptr;

    bool await_ready()
    {
        if (!child || child.done())
            return true;
        auto& cp = child.promise();
        cp.state = parent ? parent->state : nullptr;
        cp.continuation = parent ? Handle::from_promise(*parent) : Handle();
        if (cp.state) {
            Detail::CountNested(*cp.state);
            if (cp.state->stopped)
                return false; // suspend the caller without running the child: it ends there
            cp.state->current = child;
        }
        cp.runningEagerly = true;
        child.resume();
        cp.runningEagerly = false;
        if (child.done()) {
            if (cp.state)
                cp.state->current = cp.continuation;
            return true;
        }
        return false;
    }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const
    {
        if (child && child.promise().exception)
            std::rethrow_exception(child.promise().exception);
    }
};

inline Routine::NestedAwaiter Routine::operator co_await() && noexcept { return NestedAwaiter{_handle, nullptr}; }
inline Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) { return NestedAwaiter{nested._handle, this}; }

} // namespace Engine
