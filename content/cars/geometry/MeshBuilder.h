#pragma once
// Collects vertices (position, normal, UV0, UV1) and triangles per sub-mesh while a part is
// generated, then makes the engine mesh. Triangles are given clockwise seen from their front.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Content::Cars {

class MeshBuilder {
public:
    explicit MeshBuilder(int subMeshCount = 1);

    int subMeshCount() const { return static_cast<int>(_triangles.size()); }
    int vertexCount() const { return static_cast<int>(_positions.size()); }

    uint32_t AddVertex(Engine::Vector3 position, Engine::Vector3 normal, Engine::Vector2 uv0, Engine::Vector2 uv1);
    uint32_t AddVertex(Engine::Vector3 position, Engine::Vector3 normal, Engine::Vector2 uv0)
    {
        return AddVertex(position, normal, uv0, uv0);
    }
    // Triangles with two vertices at the same place are dropped.
    void AddTriangle(int subMesh, uint32_t a, uint32_t b, uint32_t c);
    // a, b, c, d clockwise seen from the front.
    void AddQuad(int subMesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    // Appends another builder's vertices and triangles (sub-mesh i onto sub-mesh map[i]).
    void Append(const MeshBuilder& other, const std::vector<int>& subMeshMap);

    Engine::Vector3& position(uint32_t i) { return _positions[i]; }
    Engine::Vector3& normal(uint32_t i) { return _normals[i]; }
    Engine::Vector2& uv0(uint32_t i) { return _uv0[i]; }
    Engine::Vector2& uv1(uint32_t i) { return _uv1[i]; }
    const std::vector<Engine::Vector3>& positions() const { return _positions; }
    const std::vector<uint32_t>& triangles(int subMesh) const { return _triangles[subMesh]; }

    // Normals from the faces, shared by vertices at the same place whose faces meet at less
    // than creaseDegrees (sharper edges stay sharp).
    void SmoothNormals(float creaseDegrees);
    // Moves and turns every vertex (normals turn too).
    void Transform(Engine::Quaternion rotation, Engine::Vector3 offset);
    // Mirrors across the plane x = 0, keeping faces outward.
    void MirrorX();
    // Turns every face over (normals too).
    void FlipFaces();
    // Fits UV0 (and UV1 when both) of one sub-mesh's vertices into the box, keeping proportions.
    void FitUv(int subMesh, Engine::Vector2 min, Engine::Vector2 max, bool uv1Too);

    std::shared_ptr<Engine::Mesh> Build(const std::string& name) const;

private:
    std::vector<Engine::Vector3> _positions;
    std::vector<Engine::Vector3> _normals;
    std::vector<Engine::Vector2> _uv0;
    std::vector<Engine::Vector2> _uv1;
    std::vector<std::vector<uint32_t>> _triangles;
};

} // namespace Content::Cars
