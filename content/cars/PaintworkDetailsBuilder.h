#pragma once
// Puts the paintwork's details on a car model's tree: the hard-dirt patches with their fade
// material, camera offset and finish effect, the scratch spots turned out of the body with
// their painters and body, and the leaves' drop area with its leaf mesh.
#include "content/cars/geometry/CarModelGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Content {

class PaintworkDetailsBuilder {
public:
    using PartLookup = std::function<Engine::GameObject*(const std::string& name)>;

    static std::shared_ptr<Engine::Material> LeafMaterial();
    // One leaf, about a unit long, lying in its x-y plane, facing and standing off toward -z.
    static std::shared_ptr<Engine::Mesh> LeafMesh();

    explicit PaintworkDetailsBuilder(const Cars::CarModelGeometry& geometry) : _geometry(geometry) {}

    void Build(Engine::GameObject& root, const PartLookup& part) const;

private:
    void AddHardDirts(Engine::GameObject& root, const PartLookup& part) const;
    void AddScratches(Engine::GameObject& root) const;
    void AddLeafs(Engine::GameObject& root) const;

    const Cars::CarModelGeometry& _geometry;
};

} // namespace Content
