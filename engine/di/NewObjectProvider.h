#pragma once
// "On a new object": the single is a component added to a new, empty object, which is made
// inactive, injected, then activated. The scene owns the object; the provider observes it.
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"

#include <string>
#include <utility>

namespace Engine {

template <typename T>
class NewObjectProvider final : public IProvider {
public:
    explicit NewObjectProvider(std::string objectName) : _objectName(std::move(objectName)) {}

    void* Get(DiContainer& owner) override
    {
        if (!_made) {
            _made = true;
            GameObject* go = owner.CreateInactiveObject(_objectName.empty() ? TypeName<T>() : _objectName);
            T* component = go->AddComponent<T>();
            _component = component;
            owner.Inject(*component);
            go->SetActive(true);
        }
        return _component.get();
    }
    std::string_view Kind() const override { return "new object"; }

private:
    std::string _objectName;
    Ref<T> _component;
    bool _made = false;
};

} // namespace Engine
