#pragma once
// Tells whether an object handed to the container is still there: a scene thing (an Object,
// also when seen through an interface) reads as gone once destroyed; anything else is the
// caller's to keep alive and counts as there.
#include "engine/core/Object.h"

#include <type_traits>

namespace Engine::Detail {

class Liveness {
public:
    template <typename T>
    explicit Liveness(T& object)
    {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* asObject = dynamic_cast<Object*>(&object)) {
                _object = asObject;
                _watched = true;
            }
        }
    }

    bool IsAlive() const { return !_watched || _object; }

private:
    Ref<Object> _object;
    bool _watched = false;
};

} // namespace Engine::Detail
