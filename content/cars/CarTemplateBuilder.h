#pragma once
// Turns a car model's generated geometry into the car's object tree: the Car with its tuning
// slots and installer, one object per part with its mesh, materials, layer and collider, the
// doors, wheels, trash, camera sets with their points of interest, and the places the
// cleanable elements use (rim holes, leaves, interior dirt, scratches, seat damage).
#include "content/cars/geometry/CarModelGeometry.h"
#include "engine/core/Color.h"
#include "engine/render/MeshRenderer.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Content {

class CarTrashModels;

// How a car model's paint looks until the job's colour is applied.
struct CarPaintLook {
    Engine::Color PaintColor{0.7f, 0.7f, 0.72f, 1.0f};
    float Metallic = 0.5f;
    float Smoothness = 0.8f;
};

class CarTemplateBuilder {
public:
    CarTemplateBuilder(std::shared_ptr<const Cars::CarModelGeometry> geometry, const CarPaintLook& look,
                       std::shared_ptr<const CarTrashModels> trash);

    // The tree under parent, root inactive.
    Engine::GameObject* Build(Engine::Transform* parent) const;

    const Cars::CarModelGeometry& geometry() const { return *_geometry; }

private:
    struct Tree;

    void BuildParts(Tree& tree) const;
    void AddDoorsAndWheels(Tree& tree) const;
    void AddPlaces(Tree& tree) const;
    void AddTrash(Tree& tree) const;
    void AddCameras(Tree& tree) const;
    void AddTuningSlots(Tree& tree) const;
    Engine::MeshRenderer::MaterialList MaterialsFor(const Cars::CarPartGeometry& part) const;

    std::shared_ptr<const Cars::CarModelGeometry> _geometry;
    std::map<Cars::ECarSurface, std::shared_ptr<Engine::Material>> _materials;
    std::shared_ptr<const CarTrashModels> _trash;
};

} // namespace Content
