/*
 * Draws a generated car model from a chosen view without a window and returns the picture.
 * RenderCarView first checks that a headless context can be made, then has the offscreen capture
 * call Build to fill a fresh scene and write a PNG, which is read back as the result. Build takes
 * its camera from PoseFor and its materials from MaterialFor, and rebuilds the part hierarchy by
 * name, which needs parents listed before their children. Sheet works on finished images alone and
 * tiles them into one.
 */
#include "tests/content/cars/geometry/CarViews.h"

#include "content/ContentCatalogue.h"
#include "content/cars/geometry/CarSurfaceLooks.h"
#include "content/shaders/CarPaintShader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ShaderLibrary.h"

#include <algorithm>
#include <map>

namespace CarGeometryTests {

using namespace Content::Cars;
using Engine::Color;
using Engine::Vector3;

// The names end up in picture file names, so they must be unique and fit for a path. The list is
// built on the first call and shared afterwards.
const std::vector<CarViewInfo>& AllViews()
{
    static const std::vector<CarViewInfo> views{{ECarView::Front, "front"},           {ECarView::Side, "side"},
                                                {ECarView::Back, "back"},             {ECarView::ThreeQuarter, "three_quarter"},
                                                {ECarView::RearThreeQuarter, "rear_three_quarter"},
                                                {ECarView::Inside, "inside"},         {ECarView::DoorsOpen, "doors_open"},
                                                {ECarView::Top, "top"},               {ECarView::Wheel, "wheel"},
                                                {ECarView::Cabin, "cabin"},           {ECarView::Dirty, "dirty"}};
    return views;
}

namespace {

// Makes a new material on each call, so parts share none. Paint takes its colour from the caller
// instead of from the look, and the paint shader's property names differ from those of the lit
// shader.
std::shared_ptr<Engine::Material> MaterialFor(ECarSurface surface, Color paint)
{
    const CarSurfaceLook look = CarSurfaceLooks::Of(surface);
    if (surface == ECarSurface::Paint) {
        auto material = std::make_shared<Engine::Material>(Content::CarPaintShader::Name);
        material->SetColor("BaseColor", paint);
        material->SetFloat("BaseMetallic", look.Metallic);
        material->SetFloat("BaseSmoothness", look.Smoothness);
        return material;
    }
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit);
    material->SetMainColor(look.BaseColor);
    material->SetFloat("_Metallic", look.Metallic);
    material->SetFloat("_Smoothness", look.Smoothness);
    material->SetTransparent(look.Transparent);
    return material;
}

struct Pose {
    Vector3 Eye, Target;
    // Applies to the poses below that list just an eye and a target.
    float Fov = 32.0f;
};

// Places the eye relative to the car's size, so small and large models fill a similar part of the
// picture. The front faces +z and the left side lies at negative x.
Pose PoseFor(const CarModelGeometry& model, ECarView view)
{
    const CarShape& s = model.Shape;
    // A car 4.0 long gives a reach of 6.2, which puts the front camera at z = 5.58.
    const float reach = s.Length * 1.55f;
    const Vector3 middle(0.0f, s.Height * 0.45f, 0.0f);
    switch (view) {
    case ECarView::Front: return {Vector3(0.0f, s.Height * 0.75f, reach * 0.9f), middle};
    case ECarView::Side: return {Vector3(reach * 1.05f, s.Height * 0.55f, 0.0f), middle};
    case ECarView::Back: return {Vector3(0.0f, s.Height * 0.8f, -reach * 0.9f), middle};
    case ECarView::ThreeQuarter: return {Vector3(reach * 0.62f, s.Height * 1.05f, reach * 0.72f), middle};
    case ECarView::RearThreeQuarter: return {Vector3(-reach * 0.6f, s.Height * 1.1f, -reach * 0.72f), middle};
    case ECarView::Dirty: return {Vector3(-reach * 0.75f, s.Height * 0.8f, reach * 0.25f), middle};
    case ECarView::DoorsOpen: return {Vector3(-reach * 0.75f, s.Height * 1.3f, reach * 0.45f), middle};
    // The eye is moved slightly off the axis, because looking straight down would be parallel to
    // the up vector and leave the camera's roll undefined.
    case ECarView::Top: return {Vector3(0.01f, reach * 1.5f, 0.0f), Vector3(0.0f, 0.0f, 0.0f)};
    case ECarView::Wheel: {
        const CarPartGeometry* wheel = model.Find("Wheel_FR");
        // The fixed point keeps the view usable for a model without this wheel.
        const Vector3 centre = wheel ? model.RootPose(*wheel).Position : Vector3(0.8f, 0.3f, 1.3f);
        return {centre + Vector3(1.3f, 0.35f, 0.55f), centre + Vector3(0.0f, 0.05f, 0.0f), 38.0f};
    }
    case ECarView::Cabin: {
        const CarPartGeometry* seat = model.Find("Seat_FL");
        const Vector3 at = seat ? model.RootPose(*seat).Position : Vector3(-0.4f, 0.3f, 0.0f);
        // Stands outside the left side, above the roof line, and looks down across the seat; Build
        // opens the doors for this view.
        return {Vector3(-s.Width * 0.5f - 1.1f, s.Height * 1.05f, at.z - 0.25f), Vector3(0.1f, at.y + 0.3f, at.z - 0.1f), 50.0f};
    }
    case ECarView::Inside: {
        // Prefers the model's own interior camera, so the picture shows the framing the model
        // defines. A field of view of zero or less is replaced by 60.
        if (const CarAnchor* camera = model.FindAnchor("Interior"))
            return {camera->Position, camera->Target, camera->FieldOfView > 0.0f ? camera->FieldOfView : 60.0f};
        return {Vector3(-0.35f, s.Height * 0.8f, -0.2f), Vector3(-0.2f, s.Height * 0.6f, 1.5f), 65.0f};
    }
    }
    return {};
}

void Build(const CarModelGeometry& model, ECarView view, Color paint)
{
    const Pose pose = PoseFor(model, view);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    cameraObject->transform()->SetPosition(pose.Eye);
    cameraObject->transform()->LookAt(pose.Target);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(pose.Fov);
    // A near plane this close keeps the seats and dashboard from being cut away when the camera is
    // inside the cabin.
    camera->SetNearClipPlane(0.05f);
    camera->SetFarClipPlane(60.0f);
    camera->SetBackgroundColor(Color(0.55f, 0.62f, 0.7f, 1.0f));

    // Each row starts with pitch and yaw in degrees, followed by the intensity: one strong light
    // and two weaker ones that soften the shadowed sides.
    const float lights[3][4] = {{50.0f, -35.0f, 1.05f, 0.0f}, {25.0f, 150.0f, 0.45f, 0.0f}, {70.0f, 80.0f, 0.3f, 0.0f}};
    for (const auto& l : lights) {
        Engine::GameObject* light = Engine::GameObject::Create("Light");
        light->transform()->SetRotation(Engine::Quaternion::Euler(l[0], l[1], 0.0f));
        light->AddComponent<Engine::Light>()->SetIntensity(l[2]);
    }

    Engine::GameObject* floor = Engine::GameObject::Create("Floor");
    // Turns the upright quad to lie flat at height 0, the level on which the tyres stand.
    floor->transform()->SetRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    floor->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Quad(40.0f, 40.0f));
    auto floorMaterial = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit);
    floorMaterial->SetMainColor(Color(0.42f, 0.42f, 0.44f, 1.0f));
    floorMaterial->SetFloat("_Smoothness", 0.15f);
    floor->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(floorMaterial);

    // Finds the transform of a part already built by its name, so that later parts can be attached
    // to it.
    std::map<std::string, Engine::Transform*> objects;
    Engine::GameObject* root = Engine::GameObject::Create(model.ModelId);
    const bool open = view == ECarView::DoorsOpen || view == ECarView::Cabin;
    for (const CarPartGeometry& part : model.Parts) {
        // Foam never shows here; mud and hard dirt only in the dirty view, as a job needs them.
        const bool dirt = part.Role == ECarPartRole::FenderMud || part.Role == ECarPartRole::HardDirt;
        if (part.Role == ECarPartRole::FoamLayer || (dirt && view != ECarView::Dirty))
            continue;
        auto parent = objects.find(part.Parent);
        // An empty or unknown parent puts the part directly under the root. A child listed before
        // its parent would land there too, and its local position would then be read from the
        // wrong origin.
        Engine::GameObject* object =
            Engine::GameObject::Create(part.Name, parent != objects.end() ? parent->second : root->transform());
        Engine::Quaternion rotation = part.LocalRotation;
        if (open && part.Role == ECarPartRole::Door)
            rotation = rotation * Engine::Quaternion::AngleAxis(part.OpenAngle, part.HingeAxis);
        object->transform()->SetLocalPositionAndRotation(part.LocalPosition, rotation);
        // Recorded before the mesh check, so that a node without a mesh, such as a wheel, can
        // still be a parent.
        objects[part.Name] = object->transform();
        if (!part.HasMesh())
            continue;
        object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(part.Mesh);
        Engine::MeshRenderer::MaterialList materials;
        for (ECarSurface surface : part.SubMeshSurfaces)
            materials.push_back(MaterialFor(surface, paint));
        // The materials are in sub-mesh order, which is how the renderer pairs them.
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
    }
}

} // namespace

std::optional<Engine::Image> RenderCarView(const CarModelGeometry& model, ECarView view, const std::string& path, int width,
                                           int height, Color paint)
{
    std::string error;
    // A tiny context is tried first, so a machine without OpenGL ES gives an empty result, which
    // the render test turns into a skip.
    if (Engine::GlesRenderer::CreateHeadless(1, 1, &error) == nullptr)
        return std::nullopt;
    if (!Engine::OffscreenCapture::RenderToPng(path, width, height, model.ModelId,
                                               [&](Engine::World& world) {
                                                   // Shaders are registered with this world's renderer
                                                   // before Build creates the materials that name them.
                                                   Content::RegisterShaders(world.GetSystem<Engine::RenderSystem>()->renderer().shaders());
                                                   Build(model, view, paint);
                                               }))
        return std::nullopt;
    // The picture comes from the written file, so path must be writable, and the PNG remains there
    // afterwards.
    return Engine::ImageCodec::ReadFile(path);
}

// Fills the sheet row by row from the top left. The first image sets the cell size; larger ones
// are cropped and smaller ones leave part of their cell blank. The number of columns must be at
// least 1.
Engine::Image Sheet(const std::vector<Engine::Image>& images, int columns)
{
    Engine::Image sheet;
    if (images.empty())
        return sheet;
    const int w = images[0].Width, h = images[0].Height;
    // Rounds up so that a part-filled last row gets its space: 11 images in 2 columns need 6 rows.
    const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
    sheet.Width = w * columns;
    sheet.Height = h * rows;
    // Zero in all four channels leaves unused cells transparent.
    sheet.Rgba.assign(static_cast<std::size_t>(sheet.Width * sheet.Height * 4), 0);
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Column and row are scaled to pixels: image 3 in 2 columns of 640 by 400 starts at (640,
        // 400).
        const int ox = static_cast<int>(i) % columns * w, oy = static_cast<int>(i) / columns * h;
        for (int y = 0; y < std::min(h, images[i].Height); ++y)
            for (int x = 0; x < std::min(w, images[i].Width); ++x)
                for (int k = 0; k < 4; ++k)
                    sheet.Rgba[static_cast<std::size_t>(((oy + y) * sheet.Width + ox + x) * 4 + k)] =
                        images[i].Rgba[static_cast<std::size_t>((y * images[i].Width + x) * 4 + k)];
    }
    return sheet;
}

} // namespace CarGeometryTests
