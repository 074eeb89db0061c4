#pragma once
// A wait over several waits: keeps waiting while any of them keeps waiting.
#include <functional>
#include <utility>
#include <vector>

namespace Utils {

class CompositeYield {
public:
    using Condition = std::function<bool()>; // answers "keep waiting"

    explicit CompositeYield(std::vector<Condition> conditions) : _yieldInstructions(std::move(conditions)) {}
    CompositeYield(Condition a, Condition b) : _yieldInstructions{std::move(a), std::move(b)} {}

    // Any object with KeepWaiting() (the engine's waits, other composites); it must outlive this.
    template <typename W>
    static Condition Of(W& wait)
    {
        return [&wait] { return static_cast<bool>(wait.KeepWaiting()); };
    }

    bool KeepWaiting() const
    {
        for (const auto& condition : _yieldInstructions)
            if (condition && condition())
                return true;
        return false;
    }

private:
    std::vector<Condition> _yieldInstructions;
};

} // namespace Utils
