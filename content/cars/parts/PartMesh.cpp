/*
 * Solid shapes are appended here to one growing pool of vertices, then copied into an engine mesh.
 * Positions, normals and UVs are parallel arrays that only Vertex extends, so one index means the
 * same vertex in all three. Quad and the cylinder caps add those indices to the list of the chosen
 * sub-mesh. Front faces are wound clockwise, matching normals that point out of the solid. Shapes
 * can be added in any order, but Build takes only what has been added by then.
 */
#include "content/cars/parts/PartMesh.h"

#include <array>
#include <cmath>

namespace Content::Parts {

namespace {

constexpr float Pi = 3.14159265358979f;

// Two unit vectors square to axis and to each other.
void Basis(Engine::Vector3 axis, Engine::Vector3& u, Engine::Vector3& v)
{
    const Engine::Vector3 n = axis.normalized();
    // Up is nearly parallel to an axis with |y| of 0.9 or more, and the cross product would shrink
    // towards zero, so right takes over there. For axis (0, 0, 1) the result is u = (1, 0, 0), v =
    // (0, 1, 0).
    const Engine::Vector3 helper = std::fabs(n.y) < 0.9f ? Engine::Vector3::up() : Engine::Vector3::right();
    u = Engine::Vector3::Cross(helper, n).normalized();
    v = Engine::Vector3::Cross(n, u);
}

} // namespace

// The number of index lists is fixed here, so every subMesh passed later must lie from 0 to
// subMeshCount - 1.
PartMesh::PartMesh(int subMeshCount) : _triangles(static_cast<std::size_t>(subMeshCount)) {}

std::uint32_t PartMesh::Vertex(Engine::Vector3 position, Engine::Vector3 normal, Engine::Vector2 uv)
{
    _positions.push_back(position);
    // Normalizing here lets AddBox pass a raw cross product, whose length depends on the face's
    // area.
    _normals.push_back(normal.normalized());
    _uvs.push_back(uv);
    return static_cast<std::uint32_t>(_positions.size() - 1);
}

// a, b, c, d clockwise seen from the front.
void PartMesh::Quad(int subMesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    auto& triangles = _triangles[static_cast<std::size_t>(subMesh)];
    // The quad is split along a-c, which keeps both halves clockwise: corners 0, 1, 2, 3 give 0,
    // 1, 2 and 0, 2, 3.
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

void PartMesh::AddBox(int subMesh, Engine::Vector3 centre, Engine::Vector3 size, Engine::Quaternion rotation,
                      float topTaper, float topShiftZ)
{
    const Engine::Vector3 h = size * 0.5f;
    // Corners: bottom 0-3, top 4-7, counter-clockwise seen from above starting at (-x, -z).
    std::array<Engine::Vector3, 8> p = {Engine::Vector3(-h.x, -h.y, -h.z), Engine::Vector3(h.x, -h.y, -h.z),
                                        Engine::Vector3(h.x, -h.y, h.z),   Engine::Vector3(-h.x, -h.y, h.z),
                                        Engine::Vector3(-h.x, h.y, -h.z),  Engine::Vector3(h.x, h.y, -h.z),
                                        Engine::Vector3(h.x, h.y, h.z),    Engine::Vector3(-h.x, h.y, h.z)};
    for (int i = 4; i < 8; ++i) {
        // Taper and shift act in the box's own space, before rotation, so they turn with it. A
        // width of 0.3 with taper 0.25 leaves a top 0.225 wide.
        p[static_cast<std::size_t>(i)].x *= 1.0f - topTaper;
        p[static_cast<std::size_t>(i)].z += topShiftZ;
    }
    for (auto& corner : p)
        corner = centre + rotation * corner;
    // Faces as corner indices, clockwise seen from outside.
    const int faces[6][4] = {{4, 7, 6, 5}, {0, 1, 2, 3}, {3, 2, 6, 7}, {1, 0, 4, 5}, {0, 3, 7, 4}, {2, 1, 5, 6}};
    // Each face gets four vertices of its own, 24 per box, because a corner shared by three faces
    // would need three normals to keep the edges sharp.
    for (const auto& face : faces) {
        const Engine::Vector3 a = p[static_cast<std::size_t>(face[0])];
        const Engine::Vector3 b = p[static_cast<std::size_t>(face[1])];
        const Engine::Vector3 c = p[static_cast<std::size_t>(face[2])];
        // Three corners are enough for the normal: taper and shift keep all six faces flat. It is
        // taken after the rotation, so it needs no turning itself.
        const Engine::Vector3 normal = Engine::Vector3::Cross(b - a, c - a);
        std::uint32_t v[4];
        const Engine::Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int k = 0; k < 4; ++k)
            v[k] = Vertex(p[static_cast<std::size_t>(face[k])], normal, uv[k]);
        Quad(subMesh, v[0], v[1], v[2], v[3]);
    }
}

void PartMesh::AddCylinder(int subMesh, Engine::Vector3 centre, Engine::Vector3 axis, float radius, float length,
                           int segments)
{
    Engine::Vector3 u, v;
    Basis(axis, u, v);
    const Engine::Vector3 n = axis.normalized();
    const Engine::Vector3 top = centre + n * (0.5f * length);
    const Engine::Vector3 bottom = centre - n * (0.5f * length);
    const std::uint32_t topCentre = Vertex(top, n, {0.5f, 0.5f});
    const std::uint32_t bottomCentre = Vertex(bottom, -n, {0.5f, 0.5f});
    // At least 3 segments are needed to enclose a volume; the default 16 makes steps of 22.5
    // degrees.
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * Pi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Engine::Vector3 r0 = u * std::cos(a0) + v * std::sin(a0);
        const Engine::Vector3 r1 = u * std::cos(a1) + v * std::sin(a1);
        const float s0 = static_cast<float>(i) / static_cast<float>(segments);
        const float s1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        // Wall normals point straight out from the axis, and neighbouring segments compute the
        // same one at their common edge, so the side shades as round.
        const std::uint32_t b0 = Vertex(bottom + r0 * radius, r0, {s0, 0});
        const std::uint32_t b1 = Vertex(bottom + r1 * radius, r1, {s1, 0});
        const std::uint32_t t0 = Vertex(top + r0 * radius, r0, {s0, 1});
        const std::uint32_t t1 = Vertex(top + r1 * radius, r1, {s1, 1});
        Quad(subMesh, b0, b1, t1, t0);
        auto& triangles = _triangles[static_cast<std::size_t>(subMesh)];
        // The rim positions are repeated with the cap's normal; reusing the wall's vertices would
        // smear the shading over the edge.
        const std::uint32_t ct0 = Vertex(top + r0 * radius, n, {0.5f, 0.5f});
        const std::uint32_t ct1 = Vertex(top + r1 * radius, n, {0.5f, 0.5f});
        const std::uint32_t cb0 = Vertex(bottom + r0 * radius, -n, {0.5f, 0.5f});
        const std::uint32_t cb1 = Vertex(bottom + r1 * radius, -n, {0.5f, 0.5f});
        // The bottom fan runs the other way round because it is seen from the opposite side.
        triangles.insert(triangles.end(), {topCentre, ct0, ct1, bottomCentre, cb1, cb0});
    }
}

void PartMesh::AddRing(int subMesh, Engine::Vector3 centre, Engine::Vector3 axis, float radius, float thickness,
                       int segments, int sides)
{
    Engine::Vector3 u, v;
    Basis(axis, u, v);
    const Engine::Vector3 n = axis.normalized();
    // Shapes added earlier already occupy the lower indices, so the grid below counts from here.
    const auto first = static_cast<std::uint32_t>(_positions.size());
    // Both loops run one step past the last face, doubling the seams so that the UVs reach 1. With
    // 32 segments and 10 sides that is 33 * 11 = 363 vertices.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(segments);
        const Engine::Vector3 out = u * std::cos(a) + v * std::sin(a);
        for (int j = 0; j <= sides; ++j) {
            const float b = 2.0f * Pi * static_cast<float>(j) / static_cast<float>(sides);
            // At b = 0 the normal points away from the axis, at 90 degrees along it. The ring's
            // outer edge therefore lies at radius + thickness.
            const Engine::Vector3 normal = out * std::cos(b) + n * std::sin(b);
            Vertex(centre + out * radius + normal * thickness, normal,
                   {static_cast<float>(i) / static_cast<float>(segments), static_cast<float>(j) / static_cast<float>(sides)});
        }
    }
    const auto row = static_cast<std::uint32_t>(sides + 1);
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            // With 10 sides a row holds 11 vertices, so i = 2, j = 3 starts at first + 25 and
            // joins offsets 25, 36, 37 and 26.
            const std::uint32_t a = first + static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(j);
            Quad(subMesh, a, a + row, a + row + 1, a + 1);
        }
}

std::shared_ptr<Engine::Mesh> PartMesh::Build(const std::string& name) const
{
    auto mesh = std::make_shared<Engine::Mesh>(name);
    mesh->SetVertices(_positions);
    mesh->SetNormals(_normals);
    mesh->SetUVs(0, _uvs);
    // A sub-mesh that received no triangles is still counted, so the numbers keep matching the
    // material slots.
    mesh->SetSubMeshCount(static_cast<int>(_triangles.size()));
    for (std::size_t i = 0; i < _triangles.size(); ++i)
        mesh->SetTriangles(_triangles[i], static_cast<int>(i));
    return mesh;
}

} // namespace Content::Parts
