/*
 * Resets a transform's local placement, and finds the centre of an object from the bounds of its
 * meshes.
 */
#include "core/utils/TransformUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace Utils {

void TransformUtils::Reset(Engine::Transform& transform)
{
    transform.SetLocalPosition(Engine::Vector3::zero());
    transform.SetLocalScale(Engine::Vector3::one());
    transform.SetLocalRotation(Engine::Quaternion::identity());
}

Engine::Vector3 TransformUtils::GetCenter(const Engine::Transform& transform)
{
    const auto renderers = transform.gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(false);
    // Returning here also keeps the division below from dividing by zero.
    if (renderers.empty())
        return transform.position();
    Engine::Vector3 sum;
    // Each renderer weighs the same whatever its size: centres at x = 0, 0 and 3 average to 1, not
    // to 1.5.
    for (const Engine::MeshRenderer* renderer : renderers)
        sum += renderer->bounds().center;
    return sum / static_cast<float>(renderers.size());
}

} // namespace Utils
