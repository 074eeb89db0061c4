#pragma once
// Component lookups on the object of a component.
#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

#include <string>
#include <typeinfo>

namespace Ravkit::Modules::Utils {

class Misc {
public:
    // The T on c's object; none throws "Couldn't find component of type: <T>".
    template <typename T>
    static T& GetComponentRequired(const Engine::Component& c)
    {
        if (auto* found = c.GetComponent<T>())
            return *found;
        throw Engine::InvalidOperationException(
            Engine::Format("Couldn't find component of type: {0}", ShortTypeName(typeid(T))));
    }

    // The T on c's object, or a new one added to it.
    template <typename T>
    static T& GetOrCreateComponent(const Engine::Component& c)
    {
        return *c.gameObject()->GetOrAddComponent<T>();
    }

private:
    // The unqualified name of a type, as log lines show it.
    static std::string ShortTypeName(const std::type_info& type);
};

} // namespace Ravkit::Modules::Utils
