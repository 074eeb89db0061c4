#pragma once
// Meshes and objects for the painting tests.
#include "engine/core/GameObject.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace Engine::PaintTest {

// Appends a quad in the z = 0 plane (front facing -Z) spanning x0..x1, y0..y1, mapped to the
// UV rectangle u0..u1, v0..v1.
inline void AddQuad(std::vector<Vector3>& pos, std::vector<Vector2>& uv, std::vector<uint32_t>& tri, float x0, float x1, float y0,
                    float y1, float u0, float u1, float v0, float v1)
{
    const uint32_t base = static_cast<uint32_t>(pos.size());
    pos.insert(pos.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
    uv.insert(uv.end(), {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    tri.insert(tri.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

inline std::shared_ptr<Mesh> MakeMesh(const std::vector<Vector3>& pos, const std::vector<Vector2>& uv, const std::vector<uint32_t>& tri)
{
    auto mesh = std::make_shared<Mesh>("fixture");
    mesh->SetVertices(pos);
    mesh->SetUVs(0, uv);
    mesh->SetTriangles(tri);
    return mesh;
}

// Two separate 1 x 1 quads whose UV islands cover 60 % of the texture: u 0..0.5 and 0.5..0.6.
inline std::shared_ptr<Mesh> SixtyPercentMesh()
{
    std::vector<Vector3> pos;
    std::vector<Vector2> uv;
    std::vector<uint32_t> tri;
    AddQuad(pos, uv, tri, 0, 1, 0, 1, 0.0f, 0.5f, 0.0f, 1.0f);
    AddQuad(pos, uv, tri, 2, 3, 0, 1, 0.5f, 0.6f, 0.0f, 1.0f);
    return MakeMesh(pos, uv, tri);
}

// Two quads that meet along the 3D edge x = 1 but lie apart in UV: a seam.
inline std::shared_ptr<Mesh> SeamMesh()
{
    std::vector<Vector3> pos;
    std::vector<Vector2> uv;
    std::vector<uint32_t> tri;
    AddQuad(pos, uv, tri, 0, 1, 0, 1, 0.1f, 0.4f, 0.1f, 0.9f);
    AddQuad(pos, uv, tri, 1, 2, 0, 1, 0.6f, 0.9f, 0.1f, 0.9f);
    return MakeMesh(pos, uv, tri);
}

// A closed box of the given half size from six subdivided faces bulged towards a sphere, each
// face its own UV island in a 3 x 2 atlas: unequal sizes stretch the texels differently on
// each face, and islands lie next to each other in UV but not on the body.
inline std::shared_ptr<Mesh> AtlasBox(Vector3 half, int n = 12)
{
    std::vector<Vector3> pos;
    std::vector<Vector2> uv;
    std::vector<uint32_t> tri;
    const Vector3 axes[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (int face = 0; face < 6; ++face) {
        const float tileX = static_cast<float>(face % 3) / 3.0f, tileY = static_cast<float>(face / 3) / 2.0f;
        const uint32_t base = static_cast<uint32_t>(pos.size());
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const float s = static_cast<float>(i) / n * 2.0f - 1.0f, t = static_cast<float>(j) / n * 2.0f - 1.0f;
                const Vector3 cube = axes[face][0] + axes[face][1] * s + axes[face][2] * t;
                pos.push_back(Vector3::Scale(cube * 0.7f + cube.normalized() * 0.5f, half));
                uv.push_back({tileX + (0.01f + 0.98f * (s + 1) / 2) / 3.0f, tileY + (0.01f + 0.98f * (t + 1) / 2) / 2.0f});
            }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const uint32_t a = base + j * (n + 1) + i, b = a + 1, c = a + (n + 1), d = c + 1;
                tri.insert(tri.end(), {a, c, b, b, c, d});
            }
    }
    return MakeMesh(pos, uv, tri);
}

// An object with the mesh, one material per slot and a paintable component.
inline PaintableMesh* MakePaintable(const std::string& name, std::shared_ptr<Mesh> mesh, int materials = 1)
{
    GameObject* go = GameObject::Create(name);
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    MeshRenderer::MaterialList list;
    for (int i = 0; i < materials; ++i)
        list.push_back(std::make_shared<Material>("Unlit"));
    go->AddComponent<MeshRenderer>()->SetSharedMaterials(list);
    return go->AddComponent<PaintableMesh>();
}

inline PaintableTexture* AddMask(PaintableMesh& paintable, int group, int size = 64, Color clear = Color(0, 0, 0, 1),
                                 const std::string& property = "Mask", int slot = 0)
{
    auto* texture = paintable.gameObject()->AddComponent<PaintableTexture>();
    texture->Slot = {slot, property};
    texture->Group = group;
    texture->Width = texture->Height = size;
    texture->ClearColor = clear;
    paintable.Register(texture);
    return texture;
}

} // namespace Engine::PaintTest
