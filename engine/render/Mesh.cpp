/*
 * Holds a mesh's vertices, per-vertex attributes, triangle lists and bounds, and keeps them
 * consistent with one another. Vertices come first: attributes and triangles are checked against
 * the current vertex count, and a refused list is logged and leaves the old one in place. Changing
 * the vertex count drops whatever depended on it. Methods that alter the geometry finish with
 * MarkChanged, except RecalculateBounds, which leaves that to its callers.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Mesh::Mesh(const Mesh& other)
    : _name(other._name), _vertices(other._vertices), _normals(other._normals), _tangents(other._tangents),
      _colors(other._colors), _subMeshes(other._subMeshes), _bounds(other._bounds)
{
    for (int i = 0; i < UvSetCount; ++i)
        _uvs[i] = other._uvs[i];
}

Mesh& Mesh::operator=(const Mesh& other)
{
    // Assigning a mesh to itself changes nothing, so it is not marked as changed either.
    if (this == &other)
        return *this;
    _name = other._name;
    _vertices = other._vertices;
    _normals = other._normals;
    _tangents = other._tangents;
    _colors = other._colors;
    for (int i = 0; i < UvSetCount; ++i)
        _uvs[i] = other._uvs[i];
    _subMeshes = other._subMeshes;
    _bounds = other._bounds;
    MarkChanged();
    return *this;
}

// Leaves one empty sub-mesh, so SetTriangles works on sub-mesh 0 straight away. The name is kept.
void Mesh::Clear()
{
    _vertices.clear();
    _normals.clear();
    _tangents.clear();
    _colors.clear();
    for (auto& set : _uvs)
        set.clear();
    _subMeshes.assign(1, {});
    _bounds = Bounds();
    MarkChanged();
}

// An empty list passes, which is how a caller removes an attribute. With 4 vertices, only lists of
// 0 or 4 values are accepted.
bool Mesh::CheckAttributeCount(std::size_t count, const char* what) const
{
    if (count == 0 || count == _vertices.size())
        return true;
    Log::Error(std::string("Mesh.") + what + ": the list needs one value per vertex (" + std::to_string(_vertices.size())
                   + "), got " + std::to_string(count),
               _name);
    return false;
}

// With the same count, as when a mesh is animated, the attributes and triangles stay. With another
// count they are emptied, since old indices could point past the end; the number of sub-meshes
// stays. Normals are not recomputed in either case.
void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    if (vertices.size() != _vertices.size()) {
        _normals.clear();
        _tangents.clear();
        _colors.clear();
        for (auto& set : _uvs)
            set.clear();
        for (auto& list : _subMeshes)
            list.clear();
    }
    _vertices = std::move(vertices);
    RecalculateBounds();
    MarkChanged();
}

void Mesh::SetNormals(std::vector<Vector3> normals)
{
    if (!CheckAttributeCount(normals.size(), "normals"))
        return;
    _normals = std::move(normals);
    MarkChanged();
}

void Mesh::SetTangents(std::vector<Vector4> tangents)
{
    if (!CheckAttributeCount(tangents.size(), "tangents"))
        return;
    _tangents = std::move(tangents);
    MarkChanged();
}

void Mesh::SetColors(std::vector<Color> colors)
{
    if (!CheckAttributeCount(colors.size(), "colors"))
        return;
    _colors = std::move(colors);
    MarkChanged();
}

const std::vector<Vector2>& Mesh::uv(int channel) const
{
    // Returned by reference on a bad channel, so it has to outlive the call.
    static const std::vector<Vector2> none;
    if (channel < 0 || channel >= UvSetCount) {
        Log::Error("Mesh UV set " + std::to_string(channel) + " does not exist (0 to 3)", _name);
        return none;
    }
    return _uvs[channel];
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uvs)
{
    if (channel < 0 || channel >= UvSetCount) {
        Log::Error("Mesh UV set " + std::to_string(channel) + " does not exist (0 to 3)", _name);
        return;
    }
    if (!CheckAttributeCount(uvs.size(), "uv"))
        return;
    _uvs[channel] = std::move(uvs);
    MarkChanged();
}

// Call this before filling the added sub-meshes, which start empty. Shrinking drops the last lists
// with their triangles, and a count below 1 becomes 1.
void Mesh::SetSubMeshCount(int count)
{
    _subMeshes.resize(static_cast<std::size_t>(std::max(count, 1)));
    MarkChanged();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const
{
    static const std::vector<std::uint32_t> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh sub-mesh index " + std::to_string(subMesh) + " is out of range", _name);
        return none;
    }
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles, int subMesh, bool calculateBounds)
{
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh sub-mesh index " + std::to_string(subMesh) + " is out of range", _name);
        return;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh triangle list length must be a multiple of 3", _name);
        return;
    }
    // With 4 vertices the valid indices are 0 to 3. RecalculateNormals indexes the vertices
    // unchecked and depends on this test.
    const std::uint32_t count = static_cast<std::uint32_t>(_vertices.size());
    if (std::any_of(triangles.begin(), triangles.end(), [count](std::uint32_t index) { return index >= count; })) {
        Log::Error("Mesh triangles refer to vertices out of bounds", _name);
        return;
    }
    _subMeshes[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    // The bounds cover all the vertices, whether or not a triangle uses them, so new triangles
    // alone do not change them.
    if (calculateBounds)
        RecalculateBounds();
    MarkChanged();
}

// Builds a new list on each call, joined in sub-mesh order; the division into sub-meshes is lost.
std::vector<std::uint32_t> Mesh::triangles() const
{
    std::vector<std::uint32_t> all;
    for (const auto& list : _subMeshes)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

void Mesh::RecalculateBounds()
{
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starts from a real vertex rather than zero, so a mesh away from the origin does not get
    // bounds stretched to reach it.
    Vector3 min = _vertices.front();
    Vector3 max = _vertices.front();
    for (const Vector3& v : _vertices) {
        min = Vector3(std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z));
        max = Vector3(std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z));
    }
    // Centre and full size: x from -1 to 3 gives centre 1 and size 4.
    _bounds = Bounds((min + max) * 0.5f, max - min);
}

// Adds up the normals of the faces around each vertex, then scales the sums to length 1. Triangles
// sharing a vertex index are smoothed together, across sub-meshes too; a hard edge needs separate
// vertices.
void Mesh::RecalculateNormals()
{
    std::vector<Vector3> sums(_vertices.size(), Vector3(0.0f, 0.0f, 0.0f));
    for (const auto& list : _subMeshes) {
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
            const Vector3& a = _vertices[list[i]];
            const Vector3& b = _vertices[list[i + 1]];
            const Vector3& c = _vertices[list[i + 2]];
            // Clockwise front faces in a left-handed space: (b - a) x (c - a) points out.
            Vector3 face = Vector3::Cross(b - a, c - a);
            // The cross product is added unscaled: its length is twice the triangle's area, so
            // larger faces weigh more.
            sums[list[i]] = sums[list[i]] + face;
            sums[list[i + 1]] = sums[list[i + 1]] + face;
            sums[list[i + 2]] = sums[list[i + 2]] + face;
        }
    }
    for (Vector3& n : sums) {
        float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A vertex in no triangle, or whose faces cancel out, gets a zero normal instead of a
        // division by almost zero.
        n = length > 1e-12f ? n * (1.0f / length) : Vector3(0.0f, 0.0f, 0.0f);
    }
    _normals = std::move(sums);
    MarkChanged();
}

} // namespace Engine
