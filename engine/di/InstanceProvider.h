#pragma once
// An object the installer hands over: every request gets it. Scene things are held by Ref, so
// a destroyed one reads as gone instead of dangling; shared instances are kept alive by the
// binding; other references are the installer's to keep alive.
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"

#include <memory>
#include <type_traits>

namespace Engine {

template <typename T>
class InstanceProvider final : public IProvider {
public:
    explicit InstanceProvider(T& instance) : _instance(&instance) {}
    explicit InstanceProvider(std::shared_ptr<T> instance) : _instance(instance.get()), _owned(std::move(instance)) {}

    void* Get(DiContainer&) override
    {
        if constexpr (IsSceneThing)
            return _instance.get();
        else
            return _instance;
    }
    std::string_view Kind() const override { return "instance"; }

private:
    static constexpr bool IsSceneThing = std::is_base_of_v<Object, T>;
    std::conditional_t<IsSceneThing, Ref<T>, T*> _instance;
    std::shared_ptr<T> _owned;
};

} // namespace Engine
