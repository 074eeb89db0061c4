#pragma once
// Makes (or hands over) the object behind a binding. Type-erased: Get returns the concrete
// object as void*, and the binding casts it to its contract.
#include <string_view>

namespace Engine {

class DiContainer;

class IProvider {
public:
    virtual ~IProvider() = default;

    // The object, made and injected by `owner` on first need; nullptr once it was destroyed.
    virtual void* Get(DiContainer& owner) = 0;

    // How the object is made ("single", "instance", ...); bindings that share one single must agree.
    virtual std::string_view Kind() const = 0;
};

} // namespace Engine
