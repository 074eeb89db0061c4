/*
 * Assembles a car's object tree in one pass over shared geometry. The constructor makes one
 * material per surface, and Build then runs its steps on a Tree that holds the root and a map from
 * names to objects. BuildParts fills that map first, because the later steps find their objects
 * through it by name. Anchors come in the root's space and are converted to the space of the
 * object they hang on. Trash joins the map before the cameras look up what they show, and the
 * tuning slots come last, measured from the placed meshes.
 */
#include "content/cars/CarTemplateBuilder.h"

#include "car/Car.h"
#include "car/CarCameraPointsOfInteresest.h"
#include "car/CarDoor.h"
#include "car/CarInstaller.h"
#include "car/elements/CarInteriorDirtParticles.h"
#include "car/elements/CarLeafs.h"
#include "car/elements/CarPaintScratch.h"
#include "car/tuning/CarPartsReplacer.h"
#include "content/cars/CarElementsBuilder.h"
#include "content/cars/CarTrashModels.h"
#include "content/cars/LitMaterial.h"
#include "content/cars/geometry/CarSurfaceLooks.h"
#include "content/shaders/CarPaintShader.h"
#include "core/AppConstants.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Content {

using Cars::CarAnchor;
using Cars::CarPartGeometry;
using Cars::ECarAnchorKind;
using Cars::ECarPartRole;
using Cars::ECarSurface;
using Core::AppConstants;
using Engine::Quaternion;
using Engine::Vector3;
using ::Cars::Tuning::CarPartSlot;
using ::Cars::Tuning::ECarPartAssetType;
using ::Cars::Tuning::ECarPartCategory;

// The working state of one Build call. The pointers do not own anything: the objects belong to the
// scene tree, and the struct goes away when Build returns.
struct CarTemplateBuilder::Tree {
    Engine::GameObject* Root = nullptr;
    ::Cars::Car* Car = nullptr;
    ::Cars::Tuning::CarPartsReplacer* Replacer = nullptr;
    std::map<std::string, Engine::GameObject*, std::less<>> Parts;

    // Gives null for an unknown name, so a caller that takes names from anchors or parent links
    // has to handle that. Names from the geometry's own part list are present once BuildParts has
    // run.
    Engine::GameObject* Part(const std::string& name) const
    {
        const auto found = Parts.find(name);
        return found == Parts.end() ? nullptr : found->second;
    }
    // The object an anchor belongs to: its part, or the root.
    Engine::GameObject* Holder(const CarAnchor& anchor) const
    {
        // An empty part name and a name that is not in the map both end at the root, so the result
        // is not null once Root is set.
        Engine::GameObject* part = anchor.Part.empty() ? nullptr : Part(anchor.Part);
        return part ? part : Root;
    }
};

namespace {

// Which physics layer a part's collider sits on; none for parts nothing casts at.
std::optional<int> LayerOf(ECarPartRole role)
{
    // Fender mud shares the layer of the body, so a cast at that layer meets both. Glass, rims,
    // foam and hard dirt each have a layer of their own and can be picked out separately.
    switch (role) {
    case ECarPartRole::Body:
    case ECarPartRole::Bonnet:
    case ECarPartRole::BootLid:
    case ECarPartRole::BumperFront:
    case ECarPartRole::BumperRear:
    case ECarPartRole::Door:
    case ECarPartRole::HeadLight:
    case ECarPartRole::TailLight:
    case ECarPartRole::Mirror:
    case ECarPartRole::Tyre:
    case ECarPartRole::FenderMud: return AppConstants::CarColliderLayerIndex;
    case ECarPartRole::Windscreen:
    case ECarPartRole::RearWindow:
    case ECarPartRole::SideWindow: return AppConstants::CarWindowLayerIndex;
    case ECarPartRole::Rim: return AppConstants::CarWheelRimLayerIndex;
    case ECarPartRole::FoamLayer: return AppConstants::CarFoamLayerIndex;
    case ECarPartRole::HardDirt: return AppConstants::HardDirtLayerIndex;
    case ECarPartRole::Seat:
    case ECarPartRole::Mat: return AppConstants::InteriorElementLayerIndex;
    case ECarPartRole::InteriorShell:
    case ECarPartRole::Dashboard:
    case ECarPartRole::DoorPanel: return AppConstants::CarInteriorLayerIndex;
    // The gear stick, pedals, steering wheel and rear-view mirror end here. BuildParts then gives
    // them neither a layer nor a collider.
    default: return std::nullopt;
    }
}

// Paint takes its colour, metallic and smoothness from the model's paint look; the other surfaces
// take theirs from the fixed table of surface looks.
std::shared_ptr<Engine::Material> MaterialOf(ECarSurface surface, const CarPaintLook& paint)
{
    const Cars::CarSurfaceLook look = Cars::CarSurfaceLooks::Of(surface);
    if (surface == ECarSurface::Paint) {
        auto material = std::make_shared<Engine::Material>(CarPaintShader::Name);
        material->SetName("CarPaint");
        material->SetColor("BaseColor", paint.PaintColor);
        material->SetFloat("BaseMetallic", paint.Metallic);
        material->SetFloat("BaseSmoothness", paint.Smoothness);
        material->SetFloat("ScratchesUVChannel", 1.0f);
        return material;
    }
    // The name carries the enum's number, so the surface with value 3 becomes "CarSurface3".
    // Reordering the enum therefore renames the materials.
    auto material = LitMaterial("CarSurface" + std::to_string(static_cast<int>(surface)), look.BaseColor, look.Metallic,
                                look.Smoothness);
    // With culling off a pane is drawn from both sides, so it shows from inside the cabin as well
    // as from outside.
    if (look.Transparent) {
        material->SetTransparent(true);
        material->SetCullMode(Engine::CullMode::Off);
    }
    return material;
}

// A point in the car root's space expressed in a child object's space.
Vector3 LocalPoint(const Engine::GameObject& holder, const Engine::GameObject& root, const Vector3& rootPoint)
{
    // Goes through world space, so it works however deep the holder is nested. Swapping the two
    // objects turns the conversion round: LocalPoint(root, part, p) takes p from the part's space
    // to the root's, which is how the measuring functions below use it.
    return holder.transform()->InverseTransformPoint(root.transform()->TransformPoint(rootPoint));
}

// Creates a child of the holder at a point given in the root's space. Only the position is set; a
// caller that needs a direction, as the rim holes do, sets it afterwards.
Engine::GameObject* Place(const std::string& name, Engine::GameObject& holder, const Engine::GameObject& root,
                          const Vector3& rootPoint)
{
    auto* go = Engine::GameObject::Create(name, holder.transform());
    go->transform()->SetLocalPosition(LocalPoint(holder, root, rootPoint));
    return go;
}

// The part's mesh box in the car root's space.
Engine::Bounds RootBounds(const Engine::GameObject& part, const Engine::GameObject& root)
{
    // A part without a mesh is measured as a default box at its own origin.
    const auto* renderer = part.GetComponent<Engine::MeshFilter>();
    const Engine::Bounds local = renderer && renderer->sharedMesh() ? renderer->sharedMesh()->bounds() : Engine::Bounds();
    // Starts as a box of no size at the centre and grows over the corners. All eight are needed,
    // since under a rotated part any of them can become the outermost. The result encloses the
    // turned box and can be larger than the mesh itself.
    Engine::Bounds box(LocalPoint(root, part, local.center), Vector3::zero());
    // Each bit of the counter picks the sign on one axis: corner 5 is binary 101 and gives +x, -y,
    // +z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 offset((corner & 1) ? local.extents.x : -local.extents.x, (corner & 2) ? local.extents.y : -local.extents.y,
                             (corner & 4) ? local.extents.z : -local.extents.z);
        box.Encapsulate(LocalPoint(root, part, local.center + offset));
    }
    return box;
}

// The highest point of the part's surface over (x, z) of the root's space.
float TopAt(const Engine::GameObject& part, const Engine::GameObject& root, float x, float z, float fallback)
{
    const auto* filter = part.GetComponent<Engine::MeshFilter>();
    if (!filter || !filter->sharedMesh())
        return fallback;
    // The start value lies far below any car, so a result still under -1e8 means that no vertex
    // fell inside the window and the fallback is used. Only vertices count: a wide flat face with
    // no vertex within 0.12 of the point on both axes is not seen.
    float top = -1e9f;
    for (const Vector3& vertex : filter->sharedMesh()->vertices()) {
        const Vector3 p = LocalPoint(root, part, vertex);
        if (std::fabs(p.x - x) < 0.12f && std::fabs(p.z - z) < 0.12f)
            top = std::max(top, p.y);
    }
    return top > -1e8f ? top : fallback;
}

// The part's surface furthest along z (front: +1, rear: -1) at height y of the root's space.
float EndAt(const Engine::GameObject& part, const Engine::GameObject& root, float y, float direction, float fallback)
{
    const auto* filter = part.GetComponent<Engine::MeshFilter>();
    if (!filter || !filter->sharedMesh())
        return fallback;
    // Multiplying by the direction lets one maximum serve both ends. At the rear, a vertex at z
    // -2.1 counts as 2.1, and multiplying the winner by -1 again returns -2.1. Only vertices
    // within 0.05 of the height and 0.3 of the centre line take part, which keeps the swept-back
    // corners out.
    float end = -1e9f;
    for (const Vector3& vertex : filter->sharedMesh()->vertices()) {
        const Vector3 p = LocalPoint(root, part, vertex);
        if (std::fabs(p.y - y) < 0.05f && std::fabs(p.x) < 0.3f)
            end = std::max(end, p.z * direction);
    }
    return end > -1e8f ? end * direction : fallback;
}

// Unlike Place, this takes the pose in the parent's own space and sets rotation and scale too.
Engine::GameObject* Mount(const std::string& name, Engine::GameObject& parent, const Vector3& localPosition,
                          const Quaternion& localRotation, const Vector3& localScale)
{
    auto* go = Engine::GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPositionAndRotation(localPosition, localRotation);
    go->transform()->SetLocalScale(localScale);
    return go;
}

::Cars::Tuning::ModelPlacementInfo Position(Engine::GameObject* mount, ECarPartAssetType type)
{
    ::Cars::Tuning::ModelPlacementInfo position;
    // The mount must exist, as it is dereferenced here.
    position.ParentTo = mount->transform();
    position.MountAssetType = type;
    return position;
}

// The tuning camera of a slot: in the car root's space, looking at the slot's first mount
// from the side that shows the part.
Cameras::GenericCameraSettings TuningCamera(const CarPartSlot& slot, Engine::GameObject& root)
{
    // A slot without a mount returns early with just the root as its target and the near plane
    // set.
    Cameras::GenericCameraSettings camera;
    camera.LookAt = root.transform();
    camera.ZNear = 0.05f;
    if (slot.Models.empty() || !slot.Models.front().ParentTo)
        return camera;
    const Vector3 target = root.transform()->InverseTransformPoint(slot.Models.front().ParentTo->position());
    // Keeps the camera on the outer side of a mirror: a mount at x -0.9 gives side -1, so the
    // camera stands 1.4 further out to -x. A mount exactly on the centre line counts as +x.
    const float side = target.x < 0.0f ? -1.0f : 1.0f;
    Vector3 from;
    switch (slot.Category) {
    case ECarPartCategory::BumpersFront:
    case ECarPartCategory::HeadLights: from = Vector3(1.1f, 0.7f, 2.4f); break;
    case ECarPartCategory::BumpersRear:
    case ECarPartCategory::TailLights: from = Vector3(-1.1f, 0.8f, -2.4f); break;
    case ECarPartCategory::Hood: from = Vector3(0.9f, 1.5f, 2.2f); break;
    case ECarPartCategory::Spoilers: from = Vector3(-1.3f, 1.2f, -2.3f); break;
    case ECarPartCategory::Mirrors: from = Vector3(side * 1.4f, 0.35f, 1.2f); break;
    // Cabin parts are seen from close behind and slightly above, looking towards the front of the
    // car, which is +z.
    case ECarPartCategory::SteeringWheels:
    case ECarPartCategory::GearStick:
    case ECarPartCategory::FootPedals:
    case ECarPartCategory::RearViewMirrors: from = Vector3(0.12f, 0.25f, -0.65f); break;
    }
    // Both offsets are in the root's space because LookAt is the root and not the mount. A target
    // of (0, 0.5, 2.2) on the front bumper puts the camera at (1.1, 1.2, 4.6).
    camera.LookAtOffset = target;
    camera.Offset = target + from;
    return camera;
}

} // namespace

CarTemplateBuilder::CarTemplateBuilder(std::shared_ptr<const Cars::CarModelGeometry> geometry, const CarPaintLook& look,
                                       std::shared_ptr<const CarTrashModels> trash)
    : _geometry(std::move(geometry)), _trash(std::move(trash))
{
    // The first part that uses a surface creates its material and the rest share it, as do all the
    // trees this builder makes, so a change to a shared material shows on each of them. The loop
    // reads the member because the parameter has already been moved from.
    for (const CarPartGeometry& part : _geometry->Parts)
        for (ECarSurface surface : part.SubMeshSurfaces)
            if (!_materials.contains(surface))
                _materials[surface] = MaterialOf(surface, look);
}

// Keeps the order of the submeshes, since the nth material draws the nth submesh. The lookup
// cannot miss: the constructor went through the same surface lists.
Engine::MeshRenderer::MaterialList CarTemplateBuilder::MaterialsFor(const CarPartGeometry& part) const
{
    Engine::MeshRenderer::MaterialList materials;
    for (ECarSurface surface : part.SubMeshSurfaces)
        materials.push_back(_materials.at(surface));
    return materials;
}

Engine::GameObject* CarTemplateBuilder::Build(Engine::Transform* parent) const
{
    Tree tree;
    tree.Root = Engine::GameObject::Create(_geometry->ModelId, parent, false);
    tree.Car = tree.Root->AddComponent<::Cars::Car>();
    tree.Replacer = tree.Root->AddComponent<::Cars::Tuning::CarPartsReplacer>();
    // The installer is handed the car and the replacer, so both components have to be added before
    // it.
    tree.Root->AddComponent<::Cars::CarInstaller>()->Set(tree.Car, tree.Replacer);
    BuildParts(tree);
    AddDoorsAndWheels(tree);
    AddPlaces(tree);
    // The lookup refers to the local tree, so it is valid only during this call. It runs before
    // AddTrash and therefore finds geometry parts but no trash.
    CarElementsBuilder(*_geometry, _materials).Build(*tree.Root, [&tree](const std::string& name) { return tree.Part(name); });
    AddTrash(tree);
    AddCameras(tree);
    AddTuningSlots(tree);
    return tree.Root;
}

void CarTemplateBuilder::BuildParts(Tree& tree) const
{
    // A parent has to be listed before its children. If it has not been created yet, the child
    // goes under the root and its local position is then read in the root's space.
    for (const CarPartGeometry& part : _geometry->Parts) {
        Engine::GameObject* parent = part.Parent.empty() ? tree.Root : tree.Part(part.Parent);
        auto* go = Engine::GameObject::Create(part.Name, (parent ? parent : tree.Root)->transform());
        go->transform()->SetLocalPositionAndRotation(part.LocalPosition, part.LocalRotation);
        // Parts without a mesh are registered as well, so they can serve as parents and be found
        // by name. A repeated name would replace the earlier entry.
        tree.Parts[part.Name] = go;
        if (!part.HasMesh())
            continue;
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(part.Mesh);
        auto* renderer = go->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials(MaterialsFor(part));
        // The foam skin shows only where foam lies; until then it is a collider alone.
        if (part.Role == ECarPartRole::FoamLayer)
            renderer->SetEnabled(false);
        // Layer and collider go together: a role without a layer is drawn but cannot be hit. The
        // collider uses the same mesh as the renderer.
        if (const std::optional<int> layer = LayerOf(part.Role)) {
            go->SetLayer(*layer);
            go->AddComponent<Engine::MeshCollider>()->SetSharedMesh(part.Mesh);
        }
    }
}

void CarTemplateBuilder::AddDoorsAndWheels(Tree& tree) const
{
    // The lookup result is used without a test because BuildParts has registered each of these
    // names.
    for (const CarPartGeometry* part : _geometry->PartsOf(ECarPartRole::Door)) {
        auto* door = tree.Part(part->Name)->AddComponent<::Cars::CarDoor>();
        // The opening turn is multiplied on the right, so the hinge axis is read in the door's own
        // space at its closed pose, not in the parent's.
        door->SetRotations(part->LocalRotation, part->LocalRotation * Quaternion::AngleAxis(part->OpenAngle, part->HingeAxis));
    }
}

// The objects placed here are not added to the name map, so a camera cannot list them among its
// visible parts.
void CarTemplateBuilder::AddPlaces(Tree& tree) const
{
    const Engine::GameObject& root = *tree.Root;
    for (const CarAnchor* anchor : _geometry->AnchorsOf(ECarAnchorKind::RimHole)) {
        Engine::GameObject* hole = Place(anchor->Name, *tree.Holder(*anchor), root, anchor->Position);
        // The normal is given in the root's space while the holder may be turned, so the direction
        // is set in world space instead of as a local rotation.
        hole->transform()->SetForward(root.transform()->TransformDirection(anchor->Normal));
    }
    for (const CarAnchor* anchor : _geometry->AnchorsOf(ECarAnchorKind::SeatDamage))
        Place(anchor->Name, *tree.Holder(*anchor), root, anchor->Position);
    for (const CarAnchor* anchor : _geometry->AnchorsOf(ECarAnchorKind::PaintScratch))
        Place(anchor->Name, *tree.Holder(*anchor), root, anchor->Position)->AddComponent<::Cars::CarElements::CarPaintScratch>();
    for (const CarAnchor* anchor : _geometry->AnchorsOf(ECarAnchorKind::InteriorDirt))
        Place(anchor->Name, *tree.Holder(*anchor), root, anchor->Position)
            ->AddComponent<::Cars::CarElements::CarInteriorDirtParticles>();
    // Leaves hang on the root even when their anchor names a part, so a part that moves, such as a
    // door, does not carry them along.
    for (const CarAnchor* anchor : _geometry->AnchorsOf(ECarAnchorKind::Leaves))
        Place(anchor->Name, *tree.Root, root, anchor->Position)->AddComponent<::Cars::CarElements::CarLeafs>();
}

void CarTemplateBuilder::AddTrash(Tree& tree) const
{
    std::vector<Engine::Ref<Engine::GameObject>> trash;
    int index = 0;
    for (const CarAnchor* anchor : _geometry->AnchorsOf(ECarAnchorKind::Trash)) {
        Engine::GameObject& holder = *tree.Holder(*anchor);
        // The running index selects the piece, so the order of the trash anchors decides which
        // piece lies where.
        Engine::GameObject* piece = _trash->Build(index++, holder.transform());
        piece->SetName(anchor->Name);
        piece->transform()->SetLocalPosition(LocalPoint(holder, *tree.Root, anchor->Position));
        // Set on the whole piece so that its child objects are on the trash layer too.
        piece->SetLayerRecursively(AppConstants::TrashLayerIndex);
        // An anchor that shares its name with a part would take over that part's entry for the
        // camera and tuning steps that follow.
        tree.Parts[anchor->Name] = piece; // the trash views list what they show by name
        trash.emplace_back(piece);
    }
    tree.Car->SetTrashObjects(std::move(trash));
}

void CarTemplateBuilder::AddCameras(Tree& tree) const
{
    // The group's own pose is left alone, so anchor positions in the root's space can be used
    // directly as local positions below.
    auto* group = Engine::GameObject::Create("Cameras", tree.Root->transform());
    const auto cameras = [&](ECarAnchorKind kind, bool withPointsOfInterest) {
        ::Cars::Car::CameraList list;
        for (const CarAnchor* anchor : _geometry->AnchorsOf(kind)) {
            auto* go = Engine::GameObject::Create(anchor->Name, group->transform());
            go->transform()->SetLocalPosition(anchor->Position);
            // Target and position must differ, as a zero vector gives no direction to look in.
            go->transform()->SetLocalRotation(Quaternion::LookRotation(anchor->Target - anchor->Position, Vector3::up()));
            auto* camera = go->AddComponent<Engine::VirtualCamera>();
            camera->SetPriority(-1);
            // A field of view of zero or less counts as not set and becomes 50.
            camera->lens.FieldOfView = anchor->FieldOfView > 0.0f ? anchor->FieldOfView : 50.0f;
            camera->lens.NearClipPlane = 0.05f;
            if (withPointsOfInterest) {
                auto* points = go->AddComponent<::Cars::CarCameraPointsOfInteresest>();
                // Names that match no object are skipped, so the list can be shorter than the
                // anchor's.
                for (const std::string& name : anchor->VisibleParts)
                    if (Engine::GameObject* part = tree.Part(name))
                        points->VisibleObjects.emplace_back(part->transform());
            }
            list.emplace_back(camera);
        }
        return list;
    };
    // Only the two interior sets carry points of interest. Their names are resolved at this
    // moment, which is why parts and trash must already be in the map.
    tree.Car->SetFoamCameras(cameras(ECarAnchorKind::CameraFoam, false));
    tree.Car->SetPressureWasherCameras(cameras(ECarAnchorKind::CameraPressureWasher, false));
    tree.Car->SetInteriorCameras(cameras(ECarAnchorKind::CameraInterior, true));
    tree.Car->SetInteriorCamerasTrash(cameras(ECarAnchorKind::CameraInteriorTrash, true));
}

// Collects the slots in a local list, gives them their cameras and hands them over together. A
// category gets a slot only if the car has the stock part it is measured from or replaces.
void CarTemplateBuilder::AddTuningSlots(Tree& tree) const
{
    Engine::GameObject& root = *tree.Root;
    std::vector<CarPartSlot> slots;
    const auto slot = [&](ECarPartCategory category, std::vector<Engine::GameObject*> baseParts,
                          std::vector<::Cars::Tuning::ModelPlacementInfo> positions) {
        CarPartSlot s;
        s.Category = category;
        // Drops whatever a new slot starts with, so the emptiness test below sees only the parts
        // added here.
        s.BasePart.clear();
        for (Engine::GameObject* part : baseParts)
            if (part)
                s.BasePart.emplace_back(part->transform());
        if (s.BasePart.empty())
            s.BasePart.emplace_back(); // add-ons leave the stock car as it is
        s.Models = std::move(positions);
        slots.push_back(std::move(s));
    };
    // Null when the car has no part of the role, which makes the callers leave out the slot.
    const auto firstOf = [&](ECarPartRole role) -> Engine::GameObject* {
        const auto parts = _geometry->PartsOf(role);
        return parts.empty() ? nullptr : tree.Part(parts.front()->Name);
    };
    // A part that replaces a stock one mounts beside it, under the same parent, at its pose.
    const auto beside = [&](Engine::GameObject* stock, const std::string& name) {
        // The stock part's pose is local to its parent, so the mount needs that same parent for
        // the copied values to mean the same place. The scale is one and not the stock part's.
        Engine::GameObject* parent = stock->parent() ? stock->parent() : &root;
        return Mount(name, *parent, stock->transform()->localPosition(), stock->transform()->localRotation(), Vector3::one());
    };

    // Add-ons, modelled a unit wide, scaled to the car at the edge of their stock part.
    if (Engine::GameObject* bumper = firstOf(ECarPartRole::BumperFront)) {
        const Engine::Bounds box = RootBounds(*bumper, root);
        // Measures just above the lower edge. With the edge at 0.2, y is 0.25 and EndAt looks at
        // vertices between 0.2 and 0.3. A nose at 2.1 and a width of 1.8 then put the mount at (0,
        // 0.23, 1.98), scaled to 1.656 in x.
        const float y = box.min().y + 0.05f;
        const float nose = EndAt(*bumper, root, y, 1.0f, box.max().z);
        slot(ECarPartCategory::BumpersFront, {},
             {Position(Mount("Mount_BumpersFront", root, {0, y - 0.02f, nose - 0.12f}, Quaternion::identity(),
                             {box.size().x * 0.92f, 1, 1}),
                       ECarPartAssetType::Single)});
    }
    if (Engine::GameObject* bumper = firstOf(ECarPartRole::BumperRear)) {
        const Engine::Bounds box = RootBounds(*bumper, root);
        const float y = box.min().y + 0.05f;
        // The same measurement towards -z. A tail at -2.1 gives a mount at -2.0, because here
        // adding 0.1 moves it inwards.
        const float tail = EndAt(*bumper, root, y, -1.0f, box.min().z);
        slot(ECarPartCategory::BumpersRear, {},
             {Position(Mount("Mount_BumpersRear", root, {0, y - 0.02f, tail + 0.1f}, Quaternion::identity(),
                             {box.size().x * 0.9f, 1, 1}),
                       ECarPartAssetType::Single)});
    }
    if (Engine::GameObject* bonnet = firstOf(ECarPartRole::Bonnet)) {
        const Engine::Bounds box = RootBounds(*bonnet, root);
        const float z = box.center.z;
        // Samples the height 0.15 ahead of and behind the middle, far enough apart that the two
        // 0.12 windows do not overlap.
        const float front = TopAt(*bonnet, root, 0.0f, z + 0.15f, box.max().y);
        const float back = TopAt(*bonnet, root, 0.0f, z - 0.15f, box.max().y);
        // The slope over 0.3 of length, turned into degrees. The sign is flipped because a
        // positive turn about x lowers the front: heights of 0.90 in front and 0.95 behind give
        // about +9.5. If neither sample finds a vertex, both are the box top and the pitch is 0.
        const float pitch = std::atan2(front - back, 0.3f) * -57.29578f;
        slot(ECarPartCategory::Hood, {},
             {Position(Mount("Mount_Hood", root, {0, 0.5f * (front + back) - 0.004f, z}, Quaternion::Euler(pitch, 0, 0),
                             {box.size().x * 0.9f, 1, 1}),
                       ECarPartAssetType::Single)});
    }
    if (Engine::GameObject* boot = firstOf(ECarPartRole::BootLid)) {
        const Engine::Bounds box = RootBounds(*boot, root);
        // Stands 0.16 in from the rear edge, so the 0.12 window of TopAt stays within the lid's
        // box.
        const float z = box.min().z + 0.16f;
        slot(ECarPartCategory::Spoilers, {},
             {Position(Mount("Mount_Spoilers", root, {0, TopAt(*boot, root, 0.0f, z, box.max().y) - 0.01f, z},
                             Quaternion::identity(), {box.size().x * 0.9f, 1, 1}),
                       ECarPartAssetType::Single)});
    }

    // Replacements: pairs of left and right, and single pieces.
    const auto pair = [&](ECarPartCategory category, ECarPartRole role, const char* mountName, bool sizedToStock) {
        std::vector<Engine::GameObject*> stock;
        std::vector<::Cars::Tuning::ModelPlacementInfo> positions;
        for (const CarPartGeometry* part : _geometry->PartsOf(role)) {
            Engine::GameObject* go = tree.Part(part->Name);
            // The side comes from the placement or, failing that, from the end of the name.
            // Whatever is not recognised as left is treated as right.
            const bool left = part->Placement == Cars::ECarPartPlacement::Left ||
                              part->Placement == Cars::ECarPartPlacement::FrontLeft ||
                              part->Placement == Cars::ECarPartPlacement::RearLeft || part->Name.ends_with("_L");
            Engine::GameObject* mount = beside(go, std::string(mountName) + (left ? "_L" : "_R"));
            if (sizedToStock) {
                // The model is a unit box around its mount: it takes the stock part's size and centre.
                const auto* filter = go->GetComponent<Engine::MeshFilter>();
                if (filter && filter->sharedMesh()) {
                    const Engine::Bounds local = filter->sharedMesh()->bounds();
                    // The box centre is in the mesh's space, so it is turned by the stock rotation
                    // before it is added. An unturned part at (0.9, 1, 0.5) with its mesh centred
                    // at (0.1, 0, 0) puts the mount at (1, 1, 0.5).
                    mount->transform()->SetLocalPosition(go->transform()->localPosition() +
                                                         go->transform()->localRotation() * local.center);
                    mount->transform()->SetLocalScale(local.size());
                }
            }
            stock.push_back(go);
            positions.push_back(Position(mount, left ? ECarPartAssetType::Left : ECarPartAssetType::Right));
        }
        if (!stock.empty())
            slot(category, stock, std::move(positions));
    };
    pair(ECarPartCategory::HeadLights, ECarPartRole::HeadLight, "Mount_HeadLight", false);
    pair(ECarPartCategory::TailLights, ECarPartRole::TailLight, "Mount_TailLight", false);
    // Mirrors are sized to the stock part; the lights above keep their models' own size.
    pair(ECarPartCategory::Mirrors, ECarPartRole::Mirror, "Mount_Mirror", true);

    const auto single = [&](ECarPartCategory category, ECarPartRole role, const char* mountName) {
        // Only the first part of the role is replaced; further ones are not listed in the slot.
        if (Engine::GameObject* stock = firstOf(role))
            slot(category, {stock}, {Position(beside(stock, mountName), ECarPartAssetType::Single)});
    };
    single(ECarPartCategory::GearStick, ECarPartRole::GearStick, "Mount_GearStick");
    single(ECarPartCategory::FootPedals, ECarPartRole::FootPedals, "Mount_FootPedals");
    single(ECarPartCategory::RearViewMirrors, ECarPartRole::RearViewMirror, "Mount_RearViewMirror");
    single(ECarPartCategory::SteeringWheels, ECarPartRole::SteeringWheel, "Mount_SteeringWheel");
    // Runs once the mounts are in place, because the camera is worked out from the first mount's
    // position. For a pair that is the side the geometry lists first.
    for (CarPartSlot& s : slots)
        s.CameraPlacementSettings = TuningCamera(s, root);
    tree.Replacer->SetSlots(std::move(slots));
}

} // namespace Content
