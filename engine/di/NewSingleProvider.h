#pragma once
// A single of a plain class: constructed on first need, kept (shared ownership) by the
// container, and injected after it is stored so that cycles between singles resolve.
#include "engine/di/DiContainer.h"

#include <memory>

namespace Engine {

template <typename T>
class NewSingleProvider final : public IProvider {
public:
    void* Get(DiContainer& owner) override
    {
        if (!_instance) {
            auto made = std::make_shared<T>();
            _instance = made.get();
            owner.Own(std::move(made));
            owner.Inject(*_instance);
        }
        return _instance;
    }
    std::string_view Kind() const override { return "single"; }

private:
    T* _instance = nullptr; // owned by the container, freed in reverse creation order
};

} // namespace Engine
