/*
 * Generates four small litter meshes and their materials once, in the constructor, and then
 * assembles scene objects that share them. Build picks an entry of that table by index, so another
 * piece costs an object and a collider but no new geometry. In each entry the materials stand in
 * the order of the mesh's part numbers.
 */
#include "content/cars/CarTrashModels.h"

#include "content/cars/LitMaterial.h"
#include "content/cars/parts/PartMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"

#include <cmath>

namespace Content {

namespace {

using Engine::Quaternion;
using Engine::Vector3;

std::shared_ptr<Engine::Material> TrashMaterial(const char* name, Engine::Color color, float metallic, float smoothness)
{
    auto material = LitMaterial(name, color, metallic, smoothness);
    material->SetFloat("_Highlight", 0.0f);
    return material;
}

// A lumpy ball: a sphere pushed in and out by a few fixed dents.
std::shared_ptr<Engine::Mesh> PaperBall(float radius)
{
    // The ring's centre line has a radius of only 0.0001, so its tube closes up into a ball of the
    // wanted radius.
    Content::Parts::PartMesh ball(1);
    ball.AddRing(0, Vector3::zero(), Vector3::up(), 0.0001f, radius, 12, 12);
    auto mesh = ball.Build("TrashPaperBall");
    std::vector<Vector3> vertices = mesh->vertices();
    for (Vector3& v : vertices) {
        // The factor runs from 0.78 to 1, so points only move inward: a radius of 0.045 ends
        // between 0.0351 and 0.045. It depends on position alone, so vertices that share a point
        // move together and no seam opens.
        const float dent = 0.78f + 0.22f * std::fabs(std::sin(v.x * 61.0f) * std::cos(v.z * 53.0f + v.y * 37.0f));
        v = v * dent;
    }
    mesh->SetVertices(std::move(vertices)); // same count: the triangles stay
    // The normals still describe the smooth ball until they are worked out again from the dented
    // surface.
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace

CarTrashModels::CarTrashModels()
{
    {
        Content::Parts::PartMesh can(2);
        can.AddCylinder(0, {0, 0.061f, 0}, Vector3::up(), 0.033f, 0.115f, 20);
        can.AddCylinder(1, {0, 0.121f, 0}, Vector3::up(), 0.027f, 0.008f, 20);
        _kinds[0] = {can.Build("TrashCan"),
                     {TrashMaterial("TrashCan", Engine::Color(0.75f, 0.12f, 0.1f, 1.0f), 0.7f, 0.7f),
                      TrashMaterial("TrashCanTop", Engine::Color(0.8f, 0.8f, 0.82f, 1.0f), 1.0f, 0.8f)},
                     0.07f, "Can"};
    }
    {
        // Lying on its side.
        Content::Parts::PartMesh bottle(2);
        const Quaternion side = Quaternion::Euler(0, 0, 90.0f);
        // The body spans 0.08 to each side of the origin along X, which is where the neck begins.
        // Its axis is 0.035 up with a radius of 0.034, so it rests just above the ground.
        bottle.AddCylinder(0, Vector3(0, 0.035f, 0), side * Vector3::up(), 0.034f, 0.16f, 18);
        bottle.AddCylinder(0, Vector3(0.105f, 0.035f, 0), Vector3::right(), 0.014f, 0.05f, 12);
        bottle.AddCylinder(1, Vector3(0.135f, 0.035f, 0), Vector3::right(), 0.016f, 0.014f, 12);
        _kinds[1] = {bottle.Build("TrashBottle"),
                     {TrashMaterial("TrashBottle", Engine::Color(0.35f, 0.62f, 0.45f, 1.0f), 0.1f, 0.95f),
                      TrashMaterial("TrashBottleCap", Engine::Color(0.1f, 0.25f, 0.75f, 1.0f), 0.0f, 0.5f)},
                     0.09f, "Bottle"};
    }
    _kinds[2] = {PaperBall(0.045f), {TrashMaterial("TrashPaper", Engine::Color(0.9f, 0.89f, 0.84f, 1.0f), 0.0f, 0.1f)}, 0.05f,
                 "PaperBall"};
    {
        Content::Parts::PartMesh wrapper(2);
        wrapper.AddBox(0, {0, 0.008f, 0}, {0.14f, 0.016f, 0.09f}, Quaternion::Euler(0, 25.0f, 3.0f), 0.1f, 0.0f);
        wrapper.AddBox(1, {0.072f, 0.008f, 0.03f}, {0.02f, 0.012f, 0.07f}, Quaternion::Euler(0, 25.0f, 0.0f));
        _kinds[3] = {wrapper.Build("TrashWrapper"),
                     {TrashMaterial("TrashWrapper", Engine::Color(0.95f, 0.72f, 0.1f, 1.0f), 0.6f, 0.75f),
                      TrashMaterial("TrashWrapperSeal", Engine::Color(0.85f, 0.85f, 0.86f, 1.0f), 0.9f, 0.7f)},
                     0.08f, "Wrapper"};
    }
}

// The index must not be negative, because its remainder is used as an array subscript.
Engine::GameObject* CarTrashModels::Build(int index, Engine::Transform* parent) const
{
    const Kind& kind = _kinds[static_cast<std::size_t>(index % KindCount)];
    auto* go = Engine::GameObject::Create(kind.Name, parent);
    // Repeats of a kind are turned differently: pieces 0 and 4 are both cans, 188 degrees apart.
    go->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 47.0f * static_cast<float>(index), 0.0f));
    go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(kind.Mesh);
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(kind.Materials);
    auto* collider = go->AddComponent<Engine::SphereCollider>();
    // The can's mesh stands above its origin, so the sphere is centred on the mesh bounds instead.
    collider->center = kind.Mesh->bounds().center;
    collider->radius = kind.Radius;
    return go;
}

} // namespace Content
