/*
 * Makes the materials, meshes and mesh objects from which the garages are assembled. Box and Panel
 * both go through MeshObject, which puts a filter and a renderer on a new object, and then they
 * place it in the parent's local space. A Box takes its size from its scale, a Panel from its
 * vertices. Materials and meshes are passed by shared pointer, so a material handed to several
 * objects is one instance.
 */
#include "content/garages/GarageKit.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ShaderLibrary.h"

#include <cstdint>

namespace Content::GarageKit {

std::shared_ptr<Engine::Material> Lit(const std::string& name, const Engine::Color& color, float smoothness, float metallic)
{
    // Each call makes a fresh material; to share one between objects, keep the pointer and pass it
    // on.
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit);
    material->SetName(name);
    material->SetMainColor(color);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_Metallic", metallic);
    return material;
}

std::shared_ptr<Engine::Material> Unlit(const std::string& name, const Engine::Color& color)
{
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Unlit);
    material->SetName(name);
    material->SetMainColor(color);
    return material;
}

namespace {
Engine::GameObject* MeshObject(const std::string& name, Engine::Transform* parent, std::shared_ptr<Engine::Mesh> mesh,
                               std::shared_ptr<Engine::Material> material)
{
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}
} // namespace

Engine::GameObject* Box(const std::string& name, Engine::Transform* parent, Engine::Vector3 centre, Engine::Vector3 size,
                        std::shared_ptr<Engine::Material> material, Engine::Quaternion rotation)
{
    // Built on the first call and shared by all boxes, so editing this mesh would change every one
    // of them.
    static const std::shared_ptr<Engine::Mesh> cube = Engine::PrimitiveMeshes::Cube(1.0f);
    Engine::GameObject* go = MeshObject(name, parent, cube, std::move(material));
    go->transform()->SetLocalPositionAndRotation(centre, rotation);
    go->transform()->SetLocalScale(size);
    return go;
}

Engine::GameObject* Panel(const std::string& name, Engine::Transform* parent, Engine::Vector3 centre, float width,
                          float height, Engine::Quaternion rotation, std::shared_ptr<Engine::Material> material,
                          float tilesU, float tilesV)
{
    // The size is baked into the quad, so the object's scale is left alone.
    Engine::GameObject* go = MeshObject(name, parent, TiledQuad(width, height, tilesU, tilesV), std::move(material));
    go->transform()->SetLocalPositionAndRotation(centre, rotation);
    return go;
}

std::shared_ptr<Engine::Mesh> TiledQuad(float width, float height, float tilesU, float tilesV)
{
    auto mesh = std::make_shared<Engine::Mesh>("TiledQuad");
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    mesh->SetVertices({{-x, -y, 0.0f}, {x, -y, 0.0f}, {x, y, 0.0f}, {-x, y, 0.0f}});
    mesh->SetNormals({{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}});
    // UVs run from 0 to the tile counts: a quad 18 wide with 1.2 per tile gets u from 0 to 15.
    mesh->SetUVs(0, {{0.0f, 0.0f}, {tilesU, 0.0f}, {tilesU, tilesV}, {0.0f, tilesV}});
    // Clockwise seen from -Z: the front faces the viewer looking along +Z.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

std::shared_ptr<Engine::Texture2D> TileTexture(const Engine::Color& tile, const Engine::Color& grout, int size)
{
    auto texture = std::make_shared<Engine::Texture2D>(size, size);
    texture->SetName("FloorTile");
    // The + 1 keeps a line at small sizes: 64 gives 3 pixels, 16 gives 1.
    const int line = size / 32 + 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Grout lies on the two low edges alone; the next repeat supplies the other two, so
            // lines are not doubled.
            const bool isGrout = x < line || y < line;
            // A faint diagonal sheen keeps the tiles from reading as flat paint.
            const float sheen = 0.04f * static_cast<float>((x + y) % size) / static_cast<float>(size);
            // The sheen climbs from 0 to just under 0.04 and wraps with the size, so its diagonals
            // meet across tile borders.
            const Engine::Color c = isGrout ? grout : Engine::Color(tile.r + sheen, tile.g + sheen, tile.b + sheen, 1.0f);
            texture->SetPixel32(x, y, Engine::Color32(static_cast<std::uint8_t>(c.r * 255.0f), static_cast<std::uint8_t>(c.g * 255.0f),
                                                      static_cast<std::uint8_t>(c.b * 255.0f), 255));
        }
    texture->Apply();
    return texture;
}

} // namespace Content::GarageKit
