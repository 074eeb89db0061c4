#pragma once
// Puts the car's glass on a car model's tree: a cleanable lamp on every head and tail lamp
// lens, a mirror on each side mirror's glass, and a window on every pane (the fixed quarter
// windows go with the side window ahead of them), with their framing offsets; the windscreen
// and the front left side window carry crack decals for the jobs that replace them.
#include "content/cars/geometry/CarModelGeometry.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Mesh;
} // namespace Engine

namespace Content {

class GlassDetailsBuilder {
public:
    using PartLookup = std::function<Engine::GameObject*(const std::string& name)>;

    explicit GlassDetailsBuilder(const Cars::CarModelGeometry& geometry);

    void Build(Engine::GameObject& root, const PartLookup& part) const;

    // Cracks running out from an impact point, in the XY plane, about `radius` across.
    static std::shared_ptr<Engine::Mesh> CrackMesh(float radius, std::uint32_t seed);

private:
    void AddLights(Engine::GameObject& root, const PartLookup& part) const;
    void AddMirrors(Engine::GameObject& root, const PartLookup& part) const;
    void AddWindows(Engine::GameObject& root, const PartLookup& part) const;

    const Cars::CarModelGeometry& _geometry;
};

} // namespace Content
