#pragma once
// A small solid modeller for tuning-part and trash models: boxes, cylinders and rings, each
// closed with outward faces, gathered into one mesh of a few sub-meshes (one per material).
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Content::Parts {

class PartMesh {
public:
    explicit PartMesh(int subMeshCount = 1);

    // A box of that size around centre, turned by rotation; its top face may be narrowed
    // along x and shifted along z (taper 0: a plain box) for wedges and fins.
    void AddBox(int subMesh, Engine::Vector3 centre, Engine::Vector3 size,
                Engine::Quaternion rotation = Engine::Quaternion::identity(), float topTaper = 0.0f,
                float topShiftZ = 0.0f);
    // A cylinder along axis through centre, closed at both ends.
    void AddCylinder(int subMesh, Engine::Vector3 centre, Engine::Vector3 axis, float radius, float length,
                     int segments = 16);
    // A ring (torus) around axis through centre.
    void AddRing(int subMesh, Engine::Vector3 centre, Engine::Vector3 axis, float radius, float thickness,
                 int segments = 32, int sides = 10);

    std::shared_ptr<Engine::Mesh> Build(const std::string& name) const;

private:
    std::uint32_t Vertex(Engine::Vector3 position, Engine::Vector3 normal, Engine::Vector2 uv);
    void Quad(int subMesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    std::vector<Engine::Vector3> _positions;
    std::vector<Engine::Vector3> _normals;
    std::vector<Engine::Vector2> _uvs;
    std::vector<std::vector<std::uint32_t>> _triangles;
};

} // namespace Content::Parts
