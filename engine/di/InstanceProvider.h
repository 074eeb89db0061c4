#pragma once
// An object the installer hands over: every request gets it. Shared instances are kept alive
// by the binding; plain references are the installer's to keep alive.
#include "engine/di/DiContainer.h"

#include <memory>

namespace Engine {

template <typename T>
class InstanceProvider final : public IProvider {
public:
    explicit InstanceProvider(T& instance) : _instance(&instance) {}
    explicit InstanceProvider(std::shared_ptr<T> instance) : _instance(instance.get()), _owned(std::move(instance)) {}

    void* Get(DiContainer&) override { return _instance; }
    std::string_view Kind() const override { return "instance"; }

private:
    T* _instance;
    std::shared_ptr<T> _owned;
};

} // namespace Engine
