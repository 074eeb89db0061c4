#pragma once
// Sits on a virtual camera of the car: the interior elements that camera can see.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Cars {

class CarCameraPointsOfInteresest : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Transform>> VisibleObjects; // authored

    // Some present entry's object is active (its own flag).
    bool AnyObjectActive() const;
    // target is present, active and one of the present entries.
    bool IsObjectActive(const Engine::Transform* target) const;
    // Some present, active entry carries a T.
    template <typename T>
    bool IsObjectActive() const
    {
        for (const auto& entry : VisibleObjects)
            if (entry && entry->gameObject()->activeSelf() && entry->gameObject()->template GetComponent<T>())
                return true;
        return false;
    }
    // Some present entry carries a T, active or not.
    template <typename T>
    bool ObjectExists() const
    {
        for (const auto& entry : VisibleObjects)
            if (entry && entry->gameObject()->template GetComponent<T>())
                return true;
        return false;
    }
};

} // namespace Cars
