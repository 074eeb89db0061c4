#pragma once
// A wait over several waits: keeps waiting while any of them keeps waiting. A co_await of it
// restarts the timing of its parts (a timed wait counts from there, not from when it was made).
#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace Utils {

class CompositeYield {
public:
    // One part: answers "keep waiting"; a part made with Of() also restarts with the composite.
    class Condition {
    public:
        Condition() = default;
        template <typename F>
            requires std::predicate<F&>
        Condition(F keepWaiting) : _keepWaiting(std::move(keepWaiting)) // NOLINT: a plain predicate is a part
        {
        }
        Condition(std::function<bool()> keepWaiting, std::function<void()> begin)
            : _keepWaiting(std::move(keepWaiting)), _begin(std::move(begin))
        {
        }

        bool KeepWaiting() const { return _keepWaiting && _keepWaiting(); }
        void Begin() const
        {
            if (_begin)
                _begin();
        }

    private:
        std::function<bool()> _keepWaiting;
        std::function<void()> _begin;
    };

    explicit CompositeYield(std::vector<Condition> conditions) : _yieldInstructions(std::move(conditions)) {}
    CompositeYield(Condition a, Condition b) : _yieldInstructions{std::move(a), std::move(b)} {}

    // Any object with KeepWaiting() (the engine's waits, other composites); it must outlive this.
    template <typename W>
    static Condition Of(W& wait)
    {
        std::function<void()> begin;
        if constexpr (requires { wait.Begin(); })
            begin = [&wait] { wait.Begin(); };
        return Condition([&wait] { return static_cast<bool>(wait.KeepWaiting()); }, std::move(begin));
    }

    void Begin()
    {
        for (const auto& condition : _yieldInstructions)
            condition.Begin();
    }

    bool KeepWaiting() const
    {
        // Every part is polled, so each timed part starts counting at the same poll.
        bool keepWaiting = false;
        for (const auto& condition : _yieldInstructions)
            keepWaiting = condition.KeepWaiting() || keepWaiting;
        return keepWaiting;
    }

private:
    std::vector<Condition> _yieldInstructions;
};

} // namespace Utils
