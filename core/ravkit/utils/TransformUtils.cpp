#include "core/ravkit/utils/TransformUtils.h"

#include "engine/render/MeshRenderer.h"

#include <optional>

namespace Ravkit::Modules::Utils {

namespace {

std::optional<Engine::Bounds> RenderersBounds(const Engine::Transform& transform)
{
    std::optional<Engine::Bounds> bounds;
    for (const auto* renderer : transform.GetComponentsInChildren<Engine::MeshRenderer>()) {
        if (bounds)
            bounds->Encapsulate(renderer->bounds());
        else
            bounds = renderer->bounds();
    }
    return bounds;
}

} // namespace

Engine::Bounds TransformUtils::GetBounds(const Engine::Transform& transform)
{
    return RenderersBounds(transform).value_or(Engine::Bounds(transform.position(), Engine::Vector3(0.1f, 0.1f, 0.1f)));
}

Engine::Vector3 TransformUtils::GetCenterWorldPointByRenderers(const Engine::Transform& transform)
{
    const auto bounds = RenderersBounds(transform);
    return bounds ? bounds->center : transform.position();
}

void TransformUtils::DestroyChildren(Engine::Transform& transform)
{
    for (int i = 0; i < transform.childCount(); ++i)
        Engine::Destroy(transform.GetChild(i)->gameObject());
}

} // namespace Ravkit::Modules::Utils
