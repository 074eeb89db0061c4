#pragma once
// Triangle mesh kept on the CPU (every mesh is readable): positions, normals, tangents,
// colours, four UV sets and sub-meshes as triangle index lists. Triangles wind clockwise seen
// from their front side. Backends re-upload when version() moved past their copy.
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Mesh {
public:
    static constexpr int UvSetCount = 4;

    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}
    // A copy is a new mesh with the same data (and no GPU copy yet).
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Removes every vertex attribute and triangle; one empty sub-mesh remains.
    void Clear();

    // Vertex data. Setting positions with a new vertex count drops the other attributes and
    // the triangles; the other setters need one value per vertex (or none, to remove the
    // attribute) and otherwise log an error and change nothing.
    const std::vector<Vector3>& vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<Vector3>& normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return _tangents; }
    void SetTangents(std::vector<Vector4> tangents);
    const std::vector<Color>& colors() const { return _colors; }
    void SetColors(std::vector<Color> colors);
    // channel 0..3; others log an error (reads give an empty list).
    const std::vector<Vector2>& uv(int channel) const;
    void SetUVs(int channel, std::vector<Vector2> uvs);

    // Sub-meshes. Indices must be below the vertex count (else error, unchanged); a triangle
    // list must hold a multiple of three indices.
    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    void SetSubMeshCount(int count);
    const std::vector<std::uint32_t>& GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<std::uint32_t> triangles, int subMesh, bool calculateBounds = true);
    // Every sub-mesh's triangles, in sub-mesh order.
    std::vector<std::uint32_t> triangles() const;
    // One sub-mesh holding the given triangles.
    void SetTriangles(std::vector<std::uint32_t> triangles) { SetSubMeshCount(1); SetTriangles(std::move(triangles), 0); }

    // Local-space box around the vertices; kept current by SetVertices and SetTriangles.
    const Bounds& bounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the normalised sum of its triangles' area-weighted
    // face normals (vertices at the same position but split for UVs stay separate).
    void RecalculateNormals();

    std::uint64_t version() const { return _version; }
    GpuResource* gpuResource() const { return _gpuResource.get(); }
    void SetGpuResource(std::unique_ptr<GpuResource> resource) const { _gpuResource = std::move(resource); }

private:
    bool CheckAttributeCount(std::size_t count, const char* what) const;
    void MarkChanged() { ++_version; }

    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Color> _colors;
    std::vector<Vector2> _uvs[UvSetCount];
    std::vector<std::vector<std::uint32_t>> _subMeshes{1};
    Bounds _bounds;
    std::uint64_t _version = 1;
    mutable std::unique_ptr<GpuResource> _gpuResource;
};

} // namespace Engine
