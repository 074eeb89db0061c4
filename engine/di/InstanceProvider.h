#pragma once
// An object the installer hands over: every request gets it. A scene thing reads as gone once
// destroyed instead of dangling; shared instances are kept alive by the binding; other
// references are the installer's to keep alive.
#include "engine/di/DiContainer.h"
#include "engine/di/Liveness.h"

#include <memory>

namespace Engine {

template <typename T>
class InstanceProvider final : public IProvider {
public:
    explicit InstanceProvider(T& instance) : _instance(&instance), _liveness(instance) {}
    explicit InstanceProvider(std::shared_ptr<T> instance)
        : _instance(instance.get()), _liveness(*instance), _owned(std::move(instance))
    {
    }

    void* Get(DiContainer&) override { return _liveness.IsAlive() ? _instance : nullptr; }
    std::string_view Kind() const override { return "instance"; }

private:
    T* _instance;
    Detail::Liveness _liveness;
    std::shared_ptr<T> _owned;
};

} // namespace Engine
