#pragma once
// Puts the cleanable interior on a car model's tree: the seats with their damaged spots, the
// floor mats, the dashboard and steering wheel as surfaces cleaned in place with cameras of
// their own, and the places of loose dirt with their crumbs and cameras. Every one of them
// wears the cabin shader, whose masks show dust, foam and stains.
#include "content/cars/geometry/CarModelGeometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Mesh;
} // namespace Engine

namespace Content {

class InteriorElementsBuilder {
public:
    using PartLookup = std::function<Engine::GameObject*(const std::string& name)>;

    explicit InteriorElementsBuilder(const Cars::CarModelGeometry& geometry);

    void Build(Engine::GameObject& root, const PartLookup& part) const;

    // The cabin material of a surface (upholstery, floor mat or plastic).
    static std::shared_ptr<Engine::Material> CabinMaterial(Cars::ECarSurface surface);
    // Crumbs of dirt a few millimetres across: the meshes a dirt place scatters.
    static std::vector<std::shared_ptr<Engine::Mesh>> DirtMeshes();

private:
    void AddSeats(Engine::GameObject& root, const PartLookup& part) const;
    void AddMats(const PartLookup& part) const;
    void AddGenericElements(Engine::GameObject& root, Engine::GameObject& cameras, const PartLookup& part) const;
    void AddDirtPlaces(Engine::GameObject& root, Engine::GameObject& cameras) const;
    // The part's sub-meshes of these surfaces get their cabin materials; answers their indices.
    std::vector<int> DressInCabinMaterials(Engine::GameObject& go, const Cars::CarPartGeometry& geometry,
                                           std::initializer_list<Cars::ECarSurface> surfaces) const;

    const Cars::CarModelGeometry& _geometry;
};

} // namespace Content
