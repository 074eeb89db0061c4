#pragma once
// Puts the cleanable exterior elements on a car model's tree: a painted body on every part
// with car paint, the foam layer, the wheels with their rims and fender mud, and the painter
// the body and foam use for their set-up fills.
#include "content/cars/geometry/CarModelGeometry.h"
#include "engine/render/Material.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class SpherePainter;
} // namespace Engine

namespace Content {

class CarElementsBuilder {
public:
    using PartLookup = std::function<Engine::GameObject*(const std::string& name)>;
    using Materials = std::map<Cars::ECarSurface, std::shared_ptr<Engine::Material>>;

    // materials: the model's shared material per surface (the body material is its paint's).
    CarElementsBuilder(const Cars::CarModelGeometry& geometry, const Materials& materials);

    void Build(Engine::GameObject& root, const PartLookup& part) const;

private:
    void AddBodies(const PartLookup& part, Engine::SpherePainter& painter) const;
    void AddFoam(const PartLookup& part, Engine::SpherePainter& painter) const;
    void AddWheels(Engine::GameObject& root, const PartLookup& part) const;

    const Cars::CarModelGeometry& _geometry;
    const Materials& _materials;
};

} // namespace Content
