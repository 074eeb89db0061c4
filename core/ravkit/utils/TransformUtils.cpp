/*
 * Measures a transform's subtree by merging the bounds of its renderers or colliders, and clears
 * its direct children. The measuring methods share one helper and differ in the component type and
 * in what they return when nothing is found.
 */
#include "core/ravkit/utils/TransformUtils.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/MeshRenderer.h"

#include <optional>

namespace Ravkit::Modules::Utils {

namespace {

// The union of the bounds of every T on an active object at or below transform.
template <typename T>
std::optional<Engine::Bounds> UnionOfBounds(const Engine::Transform& transform)
{
    std::optional<Engine::Bounds> bounds;
    for (const auto* part : transform.GetComponentsInChildren<T>()) {
        // The first part's bounds seed the union; starting from a default box instead could pull
        // an unrelated point into the result.
        if (bounds)
            bounds->Encapsulate(part->bounds());
        else
            bounds = part->bounds();
    }
    return bounds;
}

} // namespace

Engine::Bounds TransformUtils::GetBounds(const Engine::Transform& transform)
{
    return UnionOfBounds<Engine::MeshRenderer>(transform).value_or(Engine::Bounds(transform.position(), Engine::Vector3(0.1f, 0.1f, 0.1f)));
}

Engine::Vector3 TransformUtils::GetCenterWorldPointByRenderers(const Engine::Transform& transform)
{
    const auto bounds = UnionOfBounds<Engine::MeshRenderer>(transform);
    return bounds ? bounds->center : transform.position();
}

Engine::Vector3 TransformUtils::GetCenterWorldPointByColliders(const Engine::Transform& transform)
{
    const auto bounds = UnionOfBounds<Engine::Collider2D>(transform);
    return bounds ? bounds->center : Engine::Vector3::zero();
}

void TransformUtils::DestroyChildren(Engine::Transform& transform)
{
    // Destruction waits until the end of the frame, so childCount and the indices hold still while
    // the loop counts up.
    for (int i = 0; i < transform.childCount(); ++i)
        Engine::Destroy(transform.GetChild(i)->gameObject());
}

} // namespace Ravkit::Modules::Utils
