/*
 * Turns the cabin parts of a car tree into cleanable elements: it finds each part's object by
 * name, swaps the materials of chosen sub-meshes for cabin ones, and passes the swapped indices to
 * the seat, mat or surface component. Seat damage spots and loose dirt are matched by name with
 * anchors from the geometry. The spots and dirt places must already be on the tree, for here they
 * are only fitted out. Surfaces and dirt places also get virtual cameras, worked out in the root's
 * space and kept under one group object.
 */
#include "content/cars/InteriorElementsBuilder.h"

#include "car/elements/CarInteriorDirtParticles.h"
#include "car/elements/CarInteriorGenericElement.h"
#include "car/elements/CarInteriorMat.h"
#include "car/elements/CarInteriorSeat.h"
#include "car/elements/CarSeatDamage.h"
#include "content/cars/geometry/CarSurfaceLooks.h"
#include "content/cars/geometry/MeshBuilder.h"
#include "content/shaders/CarInteriorShader.h"
#include "core/AppConstants.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/DecalPainter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"

#include <cmath>
#include <map>

namespace Content {

using Cars::CarAnchor;
using Cars::CarPartGeometry;
using Cars::ECarAnchorKind;
using Cars::ECarPartRole;
using Cars::ECarSurface;
using Core::AppConstants;
using Engine::Quaternion;
using Engine::Vector3;
namespace Elements = ::Cars::CarElements;

namespace {

// Crumbs lie at about their authored size and shrink to a third as the nozzle takes them.
constexpr float CrumbMinScale = 0.8f;
constexpr float CrumbMaxScale = 1.25f;

Vector3 RootToWorld(const Engine::GameObject& root, const Vector3& p) { return root.transform()->TransformPoint(p); }

// The middle of the part's mesh in the root's space, by way of world space.
Vector3 RootCentre(const Engine::GameObject& root, const Engine::GameObject& part)
{
    const auto* filter = part.GetComponent<Engine::MeshFilter>();
    // Without a mesh the local point is zero, so the answer is the part's pivot.
    const Vector3 local = filter && filter->sharedMesh() ? filter->sharedMesh()->bounds().center : Vector3::zero();
    return root.transform()->InverseTransformPoint(part.transform()->TransformPoint(local));
}

// A virtual camera of the car, off until a stage raises it: at `eye`, looking at `target`
// (both in the car root's space).
Engine::VirtualCamera* Camera(const std::string& name, Engine::GameObject& group, const Engine::GameObject& root,
                              const Vector3& eye, const Vector3& target, float fieldOfView)
{
    auto* go = Engine::GameObject::Create(name, group.transform());
    // Set in world space after the parent is given, so the eye lands in the right place wherever
    // the group itself stands.
    go->transform()->SetPosition(RootToWorld(root, eye));
    // The direction comes from two points, so `eye` and `target` must differ or there is nothing
    // to look along.
    go->transform()->SetRotation(Quaternion::LookRotation(RootToWorld(root, target) - RootToWorld(root, eye), Vector3::up()));
    auto* camera = go->AddComponent<Engine::VirtualCamera>();
    camera->SetPriority(-1);
    camera->lens.FieldOfView = fieldOfView;
    // A short near distance, because these cameras stand close: the steering wheel's is only about
    // 0.53 from the wheel's centre.
    camera->lens.NearClipPlane = 0.03f;
    return camera;
}

// A lumpy little stone: an octahedron's corners pushed in and out by the seed.
std::shared_ptr<Engine::Mesh> Crumb(int seed, float radius, float flatness)
{
    Cars::MeshBuilder builder;
    const Vector3 axes[6] = {Vector3::right(), Vector3::left(), Vector3::up(), Vector3::down(), Vector3::forward(), Vector3::back()};
    std::vector<Vector3> corners;
    for (int i = 0; i < 6; ++i) {
        // The sine of seed and corner gives a fixed factor from 0.7 to 1.3, so the same seed
        // yields the same stone in every run.
        const float jitter = 0.7f + 0.6f * std::fabs(std::sin(static_cast<float>(seed * 7 + i * 13) * 1.37f));
        Vector3 c = axes[i] * (radius * jitter);
        // Flattens the height only, after the jitter. Crumb 3, with radius 0.014 and flatness
        // 0.35, reaches 0.0098 to 0.0182 sideways but just 0.0034 to 0.0064 up or down.
        c.y *= flatness;
        corners.push_back(c);
    }
    // Indices into `axes`: one face for each of the eight octants, with the corners ordered so
    // that the cross product below points out of the stone. Swapping two of them would turn a face
    // inward.
    const int faces[8][3] = {{0, 2, 4}, {4, 2, 1}, {1, 2, 5}, {5, 2, 0}, {4, 3, 0}, {1, 3, 4}, {5, 3, 1}, {0, 3, 5}};
    for (const auto& f : faces) {
        const Vector3 a = corners[f[0]], b = corners[f[1]], c = corners[f[2]];
        const Vector3 n = Vector3::Cross(b - a, c - a).normalized();
        builder.AddTriangle(0, builder.AddVertex(a, n, {0, 0}), builder.AddVertex(b, n, {1, 0}), builder.AddVertex(c, n, {0, 1}));
    }
    // Every face added three vertices of its own with its flat normal. The smoothing has to wait
    // until the last face is in, so that all neighbours are there to blend.
    builder.SmoothNormals(50.0f);
    return builder.Build("DirtCrumb" + std::to_string(seed));
}

} // namespace

InteriorElementsBuilder::InteriorElementsBuilder(const Cars::CarModelGeometry& geometry) : _geometry(geometry) {}

// Makes a new material on each call, so a change made to one part's material doesn't show on
// another part.
std::shared_ptr<Engine::Material> InteriorElementsBuilder::CabinMaterial(ECarSurface surface)
{
    const Cars::CarSurfaceLook look = Cars::CarSurfaceLooks::Of(surface);
    auto material = std::make_shared<Engine::Material>(CarInteriorShader::Name);
    material->SetName("Cabin" + std::to_string(static_cast<int>(surface)));
    material->SetColor("BaseColor", look.BaseColor);
    material->SetFloat("BaseSmoothness", look.Smoothness);
    // Upholstery is 1, floor mat 2, and any other surface, interior plastic among them, falls to
    // 0.
    const float kind = surface == ECarSurface::Upholstery ? 1.0f : surface == ECarSurface::FloorMat ? 2.0f : 0.0f;
    material->SetFloat("SurfaceKind", kind);
    material->SetFloat("_Highlight", 0.0f);
    return material;
}

std::vector<std::shared_ptr<Engine::Mesh>> InteriorElementsBuilder::DirtMeshes()
{
    // The first number is both the seed of the shape and the end of the mesh's name, so keep them
    // distinct.
    return {Crumb(1, 0.011f, 0.6f), Crumb(2, 0.008f, 0.8f), Crumb(3, 0.014f, 0.35f), Crumb(4, 0.006f, 1.0f),
            Crumb(5, 0.01f, 0.5f)};
}

void InteriorElementsBuilder::Build(Engine::GameObject& root, const PartLookup& part) const
{
    // Made before the passes because the last two hang their cameras on it; seats carry camera
    // settings instead, and mats get neither here.
    auto* cameras = Engine::GameObject::Create("InteriorElementCameras", root.transform());
    AddSeats(root, part);
    AddMats(part);
    AddGenericElements(root, *cameras, part);
    AddDirtPlaces(root, *cameras);
}

// Answers the indices that were changed, in sub-mesh order. With sub-meshes of upholstery, plastic
// and upholstery, asking for upholstery gives 0 and 2. The list is empty if there is no renderer
// or no match.
std::vector<int> InteriorElementsBuilder::DressInCabinMaterials(Engine::GameObject& go, const CarPartGeometry& geometry,
                                                                std::initializer_list<ECarSurface> surfaces) const
{
    auto* renderer = go.GetComponent<Engine::MeshRenderer>();
    std::vector<int> indices;
    if (!renderer)
        return indices;
    // The list is changed as a whole and handed back after the loop; sub-meshes of other surfaces
    // keep the material they had.
    Engine::MeshRenderer::MaterialList materials = renderer->sharedMaterials();
    // Stops at the shorter of the two lists, so a renderer with fewer materials than the part has
    // sub-meshes is not read past its end.
    for (std::size_t i = 0; i < geometry.SubMeshSurfaces.size() && i < materials.size(); ++i)
        for (ECarSurface surface : surfaces)
            if (geometry.SubMeshSurfaces[i] == surface) {
                materials[i] = CabinMaterial(surface);
                indices.push_back(static_cast<int>(i));
            }
    renderer->SetSharedMaterials(std::move(materials));
    return indices;
}

void InteriorElementsBuilder::AddSeats(Engine::GameObject& root, const PartLookup& part) const
{
    for (const CarPartGeometry* geometry : _geometry.PartsOf(ECarPartRole::Seat)) {
        Engine::GameObject* go = part(geometry->Name);
        if (!go)
            continue;
        // The damaged spots lie on the seat, their up axis out of its surface.
        for (const CarAnchor* anchor : _geometry.AnchorsOf(ECarAnchorKind::SeatDamage)) {
            if (anchor->Part != geometry->Name)
                continue;
            // Looks only at the seat's direct children; a spot nested deeper would not be found.
            for (int i = 0; i < go->childCount(); ++i) {
                Engine::GameObject* spot = go->GetChild(i);
                if (spot->name() != anchor->Name)
                    continue;
                // Only the up axis is fixed by this; the turn about the normal is whatever the
                // shortest rotation gives.
                spot->transform()->SetRotation(
                    Quaternion::FromToRotation(Vector3::up(), root.transform()->TransformDirection(anchor->Normal)));
                auto* decal = spot->AddComponent<Engine::DecalPainter>();
                // The third size is smaller than the other two.
                decal->Scale = Vector3(0.16f, 0.16f, 0.12f);
                spot->AddComponent<Elements::CarSeatDamage>()->SetPaintDecal(decal);
            }
        }
        // The seat is told of the upholstery indices alone. The plastic is dressed by a second
        // call whose indices are dropped, so it wears the cabin material without being listed as
        // the seat's surface.
        auto* seat = go->AddComponent<Elements::CarInteriorSeat>();
        seat->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), DressInCabinMaterials(*go, *geometry, {ECarSurface::Upholstery}));
        DressInCabinMaterials(*go, *geometry, {ECarSurface::InteriorPlastic});
        // On the bench the seat faces the camera, which looks at it from the front and a little
        // above; the previous/next buttons turn it.
        seat->SetForwardAxis(Vector3(0.0f, 0.0f, 1.0f));
        Cameras::InteriorElementCameraSettings camera;
        camera.CameraType = Cameras::InteriorElementCameraSettings::ECameraType::Free;
        camera.CameraOffset = Vector3(0.55f, 0.55f, 1.55f);
        camera.LookAtTargetOffset = Vector3(0.0f, 0.05f, 0.0f);
        seat->SetCameraSettings(camera);
        seat->SetFixedCameraElementRotation(Vector3(0.0f, 20.0f, 0.0f));
        seat->SetCleaningPositionPlacement(Elements::ESeatPlacementCleaningPosition::MeshCenter);
    }
}

void InteriorElementsBuilder::AddMats(const PartLookup& part) const
{
    for (const CarPartGeometry* geometry : _geometry.PartsOf(ECarPartRole::Mat)) {
        Engine::GameObject* go = part(geometry->Name);
        if (!go)
            continue;
        const std::vector<int> indices = DressInCabinMaterials(*go, *geometry, {ECarSurface::FloorMat});
        // A mat takes a single index: the first floor mat sub-mesh, or sub-mesh 0 if none is
        // marked as such.
        go->AddComponent<Elements::CarInteriorMat>()->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(),
                                                                      indices.empty() ? 0 : indices.front());
    }
}

void InteriorElementsBuilder::AddGenericElements(Engine::GameObject& root, Engine::GameObject& cameras,
                                                 const PartLookup& part) const
{
    // Where each surface is looked at from, relative to its centre in car space (the rear is -z).
    const struct {
        ECarPartRole Role;
        Vector3 Eye;
        float FieldOfView;
    } surfaces[] = {
        {ECarPartRole::Dashboard, Vector3(0.05f, 0.32f, -0.8f), 62.0f},
        {ECarPartRole::SteeringWheel, Vector3(0.12f, 0.12f, -0.5f), 55.0f},
    };
    for (const auto& surface : surfaces) {
        for (const CarPartGeometry* geometry : _geometry.PartsOf(surface.Role)) {
            Engine::GameObject* go = part(geometry->Name);
            // The mesh is needed below for the collider and for the centre the camera looks at, so
            // a part without one is skipped.
            if (!go || !geometry->HasMesh())
                continue;
            // The interior tools aim at the interior elements' layer.
            go->SetLayer(AppConstants::InteriorElementLayerIndex);
            // A collider already on the part is kept as it is, with its own mesh.
            if (!go->GetComponent<Engine::MeshCollider>())
                go->AddComponent<Engine::MeshCollider>()->SetSharedMesh(geometry->Mesh);
            const std::vector<int> indices = DressInCabinMaterials(*go, *geometry, {ECarSurface::InteriorPlastic});
            // Eye offsets are added to this centre in car space: a steering wheel centred at
            // (-0.35, 0.9, 0.3) is viewed from (-0.23, 1.02, -0.2).
            const Vector3 centre = RootCentre(root, *go);
            auto* element = go->AddComponent<Elements::CarInteriorGenericElement>();
            element->SetMeshRenderer(go->GetComponent<Engine::MeshRenderer>(), indices);
            element->SetVirtualCamera(Camera("Camera_" + geometry->Name, cameras, root, centre + surface.Eye, centre,
                                             surface.FieldOfView));
        }
    }
}

void InteriorElementsBuilder::AddDirtPlaces(Engine::GameObject& root, Engine::GameObject& cameras) const
{
    // One material and one set of crumb meshes serve all the dirt places, so a change to either
    // shows in every place.
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Particles);
    material->SetName("InteriorDirt");
    material->SetColor("_BaseColor", Engine::Color(0.33f, 0.27f, 0.2f, 1.0f));
    material->SetFloat("_Lit", 1.0f);
    material->SetFloat("_Highlight", 0.0f);
    const std::vector<std::shared_ptr<Engine::Mesh>> meshes = DirtMeshes();
    // Keyed by name for the lookup below; if two anchors share a name, the later one wins.
    std::map<std::string, const CarAnchor*, std::less<>> anchors;
    for (const CarAnchor* anchor : _geometry.AnchorsOf(ECarAnchorKind::InteriorDirt))
        anchors[anchor->Name] = anchor;
    for (Elements::CarInteriorDirtParticles* place : root.GetComponentsInChildren<Elements::CarInteriorDirtParticles>(true)) {
        const auto found = anchors.find(place->name());
        // A place with no anchor of its name is left as it was, without meshes or camera from
        // here.
        if (found == anchors.end())
            continue;
        const CarAnchor& anchor = *found->second;
        place->SetMeshes(meshes);
        place->SetMaterials({material});
        place->SetEmitterSize(anchor.Size);
        place->SetScale(CrumbMinScale, CrumbMaxScale);
        // From above the open door's sill, looking down into the footwell.
        const float side = anchor.Position.x < 0.0f ? -1.0f : 1.0f;
        // The point looked at lies 0.4 below the anchor. An anchor at (-0.4, 0.7, 0.2) gives a
        // floor point of (-0.4, 0.3, 0.2) and an eye at (-1.15, 1.15, 0.05), out on the left. An x
        // of exactly 0 counts as right.
        const Vector3 floor = anchor.Position - Vector3(0.0f, 0.4f, 0.0f);
        place->SetVirtualCamera(Camera("Camera_" + anchor.Name, cameras, root, floor + Vector3(side * 0.75f, 0.85f, -0.15f),
                                       floor, 58.0f));
    }
}

} // namespace Content
