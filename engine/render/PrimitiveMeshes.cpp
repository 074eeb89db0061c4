/*
 * Builds a quad, a cube and a sphere, each as a new mesh filled with vertices, normals, UVs and
 * triangle indices that must stay in matching order. The methods share no state. Triangles run
 * clockwise seen from the front: the quad lists them by hand, the cube derives them from each
 * face's axes, and the sphere tests every triangle and flips it if needed.
 */
#include "engine/render/PrimitiveMeshes.h"

#include "engine/core/Mathf.h"

namespace Engine {

std::shared_ptr<Mesh> PrimitiveMeshes::Quad(float width, float height)
{
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    auto mesh = std::make_shared<Mesh>("Quad");
    // Corners run bottom left, top left, top right, bottom right as a camera looking along +Z sees
    // them; the UVs and indices below rely on this order.
    mesh->SetVertices({{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}});
    mesh->SetNormals(std::vector<Vector3>(4, Vector3::back()));
    mesh->SetUVs(0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<Mesh> PrimitiveMeshes::Cube(float size)
{
    const float h = size * 0.5f;
    const Vector3 normals[6] = {Vector3::back(), Vector3::forward(), Vector3::left(),
                                Vector3::right(), Vector3::up(), Vector3::down()};
    std::vector<Vector3> vertices;
    std::vector<Vector3> vertexNormals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> triangles;
    for (const Vector3& n : normals) {
        // v up the face, u across it, chosen so (v x u) = n: clockwise seen from outside.
        const Vector3 v = Mathf::Abs(n.y) > 0.5f ? Vector3::forward() : Vector3::up();
        // The up and down faces need a different v because with v parallel to n this product would
        // be zero and the face would collapse to a line. For n = (0, 0, -1), v = (0, 1, 0) gives u
        // = (1, 0, 0), the same layout as the quad.
        const Vector3 u = Vector3::Cross(n, v);
        const Vector3 centre = n * h;
        // Faces do not share corners, since each needs its own normal: base runs 0, 4, 8 up to 20,
        // giving 24 vertices and 36 indices.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back(centre - u * h - v * h);
        vertices.push_back(centre - u * h + v * h);
        vertices.push_back(centre + u * h + v * h);
        vertices.push_back(centre + u * h - v * h);
        uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        vertexNormals.insert(vertexNormals.end(), 4, n);
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = std::make_shared<Mesh>("Cube");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(vertexNormals));
    mesh->SetUVs(0, std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<Mesh> PrimitiveMeshes::Sphere(float radius, int segments, int rings)
{
    segments = Mathf::Max(segments, 3);
    rings = Mathf::Max(rings, 2);
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    for (int ring = 0; ring <= rings; ++ring) {
        const float v = static_cast<float>(ring) / static_cast<float>(rings);
        const float polar = v * Mathf::PI; // 0 at the bottom pole
        // The last segment repeats the first one's position but with u = 1 instead of 0, so the
        // texture does not run backwards across the seam.
        for (int segment = 0; segment <= segments; ++segment) {
            const float u = static_cast<float>(segment) / static_cast<float>(segments);
            const float azimuth = u * 2.0f * Mathf::PI;
            const Vector3 n(Mathf::Sin(polar) * Mathf::Cos(azimuth), -Mathf::Cos(polar), Mathf::Sin(polar) * Mathf::Sin(azimuth));
            vertices.push_back(n * radius);
            normals.push_back(n);
            uvs.emplace_back(u, v);
        }
    }
    std::vector<std::uint32_t> triangles;
    // Vertices per ring, seam duplicate included. With 24 segments a row is 25, so ring 1, segment
    // 2 gives a = 27 and b = 52, the vertex one ring higher.
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const std::uint32_t a = static_cast<std::uint32_t>(ring) * row + static_cast<std::uint32_t>(segment);
            const std::uint32_t b = a + row;
            // Clockwise from outside: check each triangle's winding against its outward side.
            const std::uint32_t quad[2][3] = {{a, b, b + 1}, {a, b + 1, a + 1}};
            for (const auto& t : quad) {
                const Vector3 face = Vector3::Cross(vertices[t[1]] - vertices[t[0]], vertices[t[2]] - vertices[t[0]]);
                // The sphere is centred on the origin, so the sum of the corners points away from
                // its centre.
                const Vector3 outward = vertices[t[0]] + vertices[t[1]] + vertices[t[2]];
                // Triangles with two corners on the bottom pole have no area and give 0; they stay
                // in the list.
                if (Vector3::Dot(face, outward) >= 0.0f)
                    triangles.insert(triangles.end(), {t[0], t[1], t[2]});
                else
                    triangles.insert(triangles.end(), {t[0], t[2], t[1]});
            }
        }
    }
    auto mesh = std::make_shared<Mesh>("Sphere");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

} // namespace Engine
