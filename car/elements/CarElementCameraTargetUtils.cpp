/*
 * Starts from the centre of the renderer's bounds rather than the transform's position, and turns
 * the offset with the element, so it keeps its place relative to the element however that is
 * rotated.
 */
#include "car/elements/CarElementCameraTargetUtils.h"

#include "car/elements/ICarElementCameraTarget.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace Cars::CarElements {

Engine::Vector3 CarElementCameraTargetUtils::GetWorldCenterDefault(const ICarElementCameraTarget& target)
{
    const Engine::Ref<Engine::MeshRenderer> renderer = target.MeshRenderer();
    Engine::Transform* transform = target.Transform();
    if (!renderer)
        return transform->position();
    return renderer->bounds().center + transform->rotation() * target.CenterOffset();
}

} // namespace Cars::CarElements
