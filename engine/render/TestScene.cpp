/*
 * Assembles a fixed scene from a camera, a light and three meshes, each mesh pairing generated
 * geometry with its own material. Build does not use its World argument and adds its objects
 * through GameObject::Create. RenderToPng passes Build on to OffscreenCapture as the function that
 * supplies the content.
 */
#include "engine/render/TestScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenCapture.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

std::shared_ptr<Texture2D> Checkerboard(int size, int cells)
{
    auto texture = std::make_shared<Texture2D>(size, size);
    texture->SetName("Checkerboard");
    // Point sampling keeps the cell edges hard instead of blending neighbouring texels.
    texture->SetFilterMode(FilterMode::Point);
    // The count of cells has to lie between 1 and size: 0 would divide by zero here, and more than
    // size makes cell 0, which the loop divides by. For 64 and 8 a cell is 8 texels wide.
    const int cell = size / cells;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Cells whose indexes add up to an even number are light: with 8-texel cells, (3, 3)
            // gives 0 + 0 and is light, (8, 3) gives 1 + 0 and is blue, (8, 8) gives 1 + 1 and is
            // light again.
            const bool light = ((x / cell) + (y / cell)) % 2 == 0;
            texture->SetPixel32(x, y, light ? Color32(240, 240, 240, 255) : Color32(40, 90, 200, 255));
        }
    texture->Apply();
    return texture;
}

void AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
             const Vector3& position, const Quaternion& rotation)
{
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPositionAndRotation(position, rotation);
    object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
}

} // namespace

void TestScene::Build(World&)
{
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    cameraObject->transform()->SetPosition(Vector3(0.0f, 1.6f, -5.5f));
    // Comes after SetPosition because the direction depends on where the camera stands: a drop of
    // 1.15 over 5.5 units, about 12 degrees downwards.
    cameraObject->transform()->LookAt(Vector3(0.0f, 0.45f, 0.0f));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFieldOfView(40.0f);
    camera->SetBackgroundColor(Color(0.12f, 0.13f, 0.16f, 1.0f));

    GameObject* lightObject = GameObject::Create("Sun");
    lightObject->transform()->SetRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    lightObject->AddComponent<Light>()->SetIntensity(1.1f);

    auto paint = std::make_shared<Material>(ShaderLibrary::Lit);
    paint->SetName("Paint");
    paint->SetMainColor(Color(0.8f, 0.1f, 0.08f, 1.0f));
    paint->SetFloat("_Metallic", 0.3f);
    paint->SetFloat("_Smoothness", 0.8f);
    AddMesh("Sphere", PrimitiveMeshes::Sphere(0.45f, 48, 32), paint, Vector3(-0.45f, 0.45f, -0.3f), Quaternion::identity());

    // Unlit, so the checker colours do not change with the light's angle or intensity.
    auto poster = std::make_shared<Material>(ShaderLibrary::Unlit);
    poster->SetName("Poster");
    poster->SetMainTexture(Checkerboard(64, 8));
    AddMesh("Poster", PrimitiveMeshes::Quad(0.8f, 0.8f), poster, Vector3(0.5f, 0.9f, 0.6f),
            Quaternion::Euler(0.0f, -20.0f, 0.0f));

    auto floor = std::make_shared<Material>(ShaderLibrary::Lit);
    floor->SetName("Floor");
    floor->SetMainColor(Color(0.55f, 0.55f, 0.58f, 1.0f));
    floor->SetFloat("_Smoothness", 0.2f);
    // Turning the quad 90 degrees about x lays it flat at height 0, and the sign of the angle
    // decides which side faces up. The poster gets only a turn about y and stays upright.
    AddMesh("Floor", PrimitiveMeshes::Quad(30.0f, 30.0f), floor, Vector3(0.0f, 0.0f, 5.0f), Quaternion::Euler(90.0f, 0.0f, 0.0f));
}

bool TestScene::RenderToPng(const std::string& path, int width, int height)
{
    return OffscreenCapture::RenderToPng(path, width, height, "the test scene", Build);
}

} // namespace Engine
