/*
 * Answers whether objects listed for a camera are active, skipping entries whose object is gone.
 */
#include "car/CarCameraPointsOfInteresest.h"

#include <algorithm>

namespace Cars {

bool CarCameraPointsOfInteresest::AnyObjectActive() const
{
    return std::any_of(VisibleObjects.begin(), VisibleObjects.end(),
                       [](const auto& entry) { return entry && entry->gameObject()->activeSelf(); });
}

bool CarCameraPointsOfInteresest::IsObjectActive(const Engine::Transform* target) const
{
    // Wrapping the pointer lets the same presence test used for the entries reject a missing
    // target before its object is touched.
    const Engine::Ref<const Engine::Transform> present(target);
    if (!present || !present->gameObject()->activeSelf())
        return false;
    return std::any_of(VisibleObjects.begin(), VisibleObjects.end(),
                       [&](const auto& entry) { return entry && entry.get() == target; });
}

} // namespace Cars
