#pragma once
// Simple meshes with normals and UV set 0, centred on the origin: for tests, tools and the
// test scene. Front faces point outward (the quad faces -Z, towards a camera looking +Z).
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

class PrimitiveMeshes {
public:
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    static std::shared_ptr<Mesh> Cube(float size = 1.0f);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
};

} // namespace Engine
