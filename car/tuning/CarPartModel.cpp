/*
 * Paints the car-coloured materials of a spawned part model and records its pose for mounting. The
 * renderer is either assigned beforehand or picked up in Awake, and painting depends on it being
 * there.
 */
#include "car/tuning/CarPartModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace Cars::Tuning {

int CarPartModel::MetallicProperty()
{
    // The name is looked up on the first call only; later calls reuse the id.
    static const int id = Engine::Shader::PropertyToID("_Metallic");
    return id;
}

int CarPartModel::SmoothnessProperty()
{
    static const int id = Engine::Shader::PropertyToID("_Smoothness");
    return id;
}

void CarPartModel::SetMeshRenderer(Engine::MeshRenderer* renderer) { _meshRenderer = renderer; }

void CarPartModel::Awake()
{
    // A renderer assigned earlier is kept; the search covers only this component's own object.
    if (!_meshRenderer)
        _meshRenderer = GetComponent<Engine::MeshRenderer>();
}

void CarPartModel::SetCarPaintColor(const Engine::Color& color)
{
    if (!_meshRenderer) {
        Engine::Log::Error(name() + " has null mesh renderer.");
        return;
    }
    const auto& materials = _meshRenderer->materials();
    for (int index : CarPaintMaterialIndices) {
        // A bad index costs only its own material: with two materials, index 2 is logged and the
        // remaining indices are still painted.
        if (index < 0 || index >= static_cast<int>(materials.size())) {
            Engine::Log::Error(name() + " has no material " + std::to_string(index) + " to paint.");
            continue;
        }
        Engine::Material& material = *materials[static_cast<std::size_t>(index)];
        material.SetMainColor(color);
        material.SetFloat(MetallicProperty(), 0.4f);
        material.SetFloat(SmoothnessProperty(), 0.8f);
    }
}

void CarPartModel::CopyCurrentLocalTransform()
{
    ModelLocalPosition = transform()->localPosition();
    ModelLocalScale = transform()->localScale();
    ModelLocalRotation = transform()->localRotation();
}

} // namespace Cars::Tuning
