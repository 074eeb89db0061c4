#pragma once
// "From template": the single is the first T component (root first, then tree order) of a
// new copy of the template. The copy is built inactive, the component stored, the tree
// injected (nested contexts included), then the root gets the template's own active flag.
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Template.h"

#include <type_traits>
#include <utility>

namespace Engine {

template <typename T>
class TemplateProvider final : public IProvider {
    static_assert(std::is_polymorphic_v<T>, "a template's component is found by dynamic type");

public:
    explicit TemplateProvider(Template source) : _template(std::move(source)) {}

    void* Get(DiContainer& owner) override
    {
        if (!_made) {
            _made = true;
            GameObject* root = owner.BuildInactive(_template, nullptr);
            if (!root)
                throw InjectionException("The template '" + _template.address + "' for " + TypeName<T>() + " built nothing");
            _component = root->GetComponentInChildren<T>(true);
            _owner = dynamic_cast<Component*>(_component);
            if (!_component) {
                DestroyImmediate(root);
                throw InjectionException("The template '" + _template.address + "' has no " + TypeName<T>());
            }
            owner.InjectGameObject(*root);
            DiContainer::ActivateAsTemplate(*root, _template);
        }
        return _owner ? _component : nullptr;
    }
    std::string_view Kind() const override { return "template"; }

private:
    Template _template;
    T* _component = nullptr;
    Ref<Component> _owner; // reads empty once the copy was destroyed
    bool _made = false;
};

} // namespace Engine
