/*
 * Gathers a part's vertices and its triangles per sub-mesh, lets them be reshaped as a whole, and
 * copies them into an engine mesh at the end. The four vertex arrays grow in step, so one index
 * names the same vertex in all of them. Vertices must be added before the triangles that use them,
 * and SmoothNormals belongs after the last triangle, since it reads the faces present at that
 * moment. Build changes nothing here and can be called again.
 */
#include "content/cars/geometry/MeshBuilder.h"

#include "content/cars/geometry/GeometryMath.h"

#include <algorithm>
#include <cmath>

namespace Content::Cars {

using Engine::Vector2;
using Engine::Vector3;

MeshBuilder::MeshBuilder(int subMeshCount) : _triangles(static_cast<std::size_t>(std::max(subMeshCount, 1))) {}

uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv0, Vector2 uv1)
{
    _positions.push_back(position);
    _normals.push_back(normal);
    _uv0.push_back(uv0);
    _uv1.push_back(uv1);
    return static_cast<uint32_t>(_positions.size() - 1);
}

void MeshBuilder::AddTriangle(int subMesh, uint32_t a, uint32_t b, uint32_t c)
{
    // Places are compared, not indices, so a quad with two corners at one point still yields its
    // one real triangle. The unused vertices stay in the arrays.
    const Vector3 pa = _positions[a], pb = _positions[b], pc = _positions[c];
    if (pa == pb || pb == pc || pa == pc)
        return;
    auto& list = _triangles[static_cast<std::size_t>(subMesh)];
    list.push_back(a);
    list.push_back(b);
    list.push_back(c);
}

void MeshBuilder::AddQuad(int subMesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    // Split along the shorter diagonal: flatter, fewer slivers on curved patches.
    if ((_positions[a] - _positions[c]).sqrMagnitude() <= (_positions[b] - _positions[d]).sqrMagnitude()) {
        AddTriangle(subMesh, a, b, c);
        AddTriangle(subMesh, a, c, d);
    } else {
        AddTriangle(subMesh, a, b, d);
        AddTriangle(subMesh, b, c, d);
    }
}

// The map needs an entry for each of the other builder's sub-meshes, even empty ones, and each
// target must already exist here. Several may share one target.
void MeshBuilder::Append(const MeshBuilder& other, const std::vector<int>& subMeshMap)
{
    const uint32_t base = static_cast<uint32_t>(_positions.size());
    _positions.insert(_positions.end(), other._positions.begin(), other._positions.end());
    _normals.insert(_normals.end(), other._normals.begin(), other._normals.end());
    _uv0.insert(_uv0.end(), other._uv0.begin(), other._uv0.end());
    _uv1.insert(_uv1.end(), other._uv1.begin(), other._uv1.end());
    for (std::size_t s = 0; s < other._triangles.size(); ++s) {
        auto& list = _triangles[static_cast<std::size_t>(subMeshMap[s])];
        for (uint32_t index : other._triangles[s])
            list.push_back(index + base);
    }
}

void MeshBuilder::SmoothNormals(float creaseDegrees)
{
    const std::size_t count = _positions.size();
    std::vector<Vector3> own(count, Vector3::zero());
    for (const auto& list : _triangles)
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
            // The cross product is left at full length, twice the triangle's area, so large faces
            // weigh more in the sums.
            const Vector3 face =
                Vector3::Cross(_positions[list[i + 1]] - _positions[list[i]], _positions[list[i + 2]] - _positions[list[i]]);
            for (int k = 0; k < 3; ++k)
                own[list[i + k]] += face;
        }
    const float cosCrease = std::cos(creaseDegrees * Engine::Mathf::Deg2Rad);
    ForEachSamePlace(_positions, [&](std::span<const std::size_t> same) {
        for (std::size_t v : same) {
            const Vector3 mine = Unit(own[v]);
            Vector3 sum = own[v];
            // Each neighbour is compared with this vertex's own faces and not with the growing
            // sum, so the order of the group does not matter. With a crease of 40 degrees the
            // limit is about 0.77: faces 20 degrees apart (0.94) blend, a box's edges (0) do not.
            for (std::size_t u : same)
                if (u != v && Vector3::Dot(mine, Unit(own[u])) >= cosCrease)
                    sum += own[u];
            const Vector3 n = Unit(sum);
            // A zero sum gives no direction, so the earlier normal is kept.
            if (n != Vector3::zero())
                _normals[v] = n;
        }
    });
}

void MeshBuilder::Transform(Engine::Quaternion rotation, Vector3 offset)
{
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        _positions[i] = rotation * _positions[i] + offset;
        _normals[i] = rotation * _normals[i];
    }
}

void MeshBuilder::MirrorX()
{
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        _positions[i].x = -_positions[i].x;
        _normals[i].x = -_normals[i].x;
    }
    // Mirroring reverses the winding, and swapping two corners of each triangle turns it clockwise
    // again.
    for (auto& list : _triangles)
        for (std::size_t i = 0; i + 2 < list.size(); i += 3)
            std::swap(list[i + 1], list[i + 2]);
}

void MeshBuilder::FlipFaces()
{
    for (Vector3& n : _normals)
        n = -n;
    for (auto& list : _triangles)
        for (std::size_t i = 0; i + 2 < list.size(); i += 3)
            std::swap(list[i + 1], list[i + 2]);
}

void MeshBuilder::FitUv(int subMesh, Vector2 min, Vector2 max, bool uv1Too)
{
    const auto& list = _triangles[static_cast<std::size_t>(subMesh)];
    if (list.empty())
        return;
    auto fit = [&](std::vector<Vector2>& uvs) {
        Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
        for (uint32_t i : list) {
            lo = Vector2(std::min(lo.x, uvs[i].x), std::min(lo.y, uvs[i].y));
            hi = Vector2(std::max(hi.x, uvs[i].x), std::max(hi.y, uvs[i].y));
        }
        const float spanX = std::max(hi.x - lo.x, 1e-6f), spanY = std::max(hi.y - lo.y, 1e-6f);
        // One scale for both axes keeps the proportions, and the spare room is split evenly. UVs
        // spanning 2 by 1 fitted into a unit box get scale 0.5 and start at y = 0.25.
        const float scale = std::min((max.x - min.x) / spanX, (max.y - min.y) / spanY);
        const Vector2 offset(min.x + ((max.x - min.x) - spanX * scale) * 0.5f, min.y + ((max.y - min.y) - spanY * scale) * 0.5f);
        // Triangles share vertices, so without this mark a vertex would be scaled once for each
        // triangle that uses it.
        std::vector<char> done(uvs.size(), 0);
        for (uint32_t i : list)
            if (!done[i]) {
                done[i] = 1;
                uvs[i] = Vector2(offset.x + (uvs[i].x - lo.x) * scale, offset.y + (uvs[i].y - lo.y) * scale);
            }
    };
    fit(_uv0);
    if (uv1Too)
        fit(_uv1);
}

std::shared_ptr<Engine::Mesh> MeshBuilder::Build(const std::string& name) const
{
    auto mesh = std::make_shared<Engine::Mesh>(name);
    mesh->SetVertices(_positions);
    mesh->SetNormals(_normals);
    mesh->SetUVs(0, _uv0);
    mesh->SetUVs(1, _uv1);
    mesh->SetSubMeshCount(subMeshCount());
    for (int i = 0; i < subMeshCount(); ++i)
        mesh->SetTriangles(_triangles[static_cast<std::size_t>(i)], i, false);
    // Comes last so that the bounds cover the finished mesh.
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace Content::Cars
