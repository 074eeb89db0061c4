#pragma once
// Method injection: a class that needs collaborators declares `void Inject(DiContainer& c)` and
// resolves them into its own fields there. Plain classes are found by the concept; components
// also derive from IInjectable, because a walk over a scene tree only sees Component*.

#include <concepts>
#include <type_traits>

namespace Engine {

class DiContainer;

// The container's own Inject(T&) would match too; it is the injector, never injected.
template <typename T>
concept Injectable = !std::same_as<std::remove_cv_t<T>, DiContainer> &&
                     requires(T& object, DiContainer& container) { object.Inject(container); };

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(DiContainer& container) = 0;
};

} // namespace Engine
