/*
 * Turns a built car's named parts into working game elements. Build creates one sphere painter,
 * hands it to the painted bodies and the foam layers, then sets up the wheels and lets further
 * builders add the fender game, interior, glass and paintwork details. The car's geometry says
 * which parts exist and what role they play; the lookup turns a part's name into its scene object,
 * and a part without one is skipped. The objects must therefore exist, with their meshes, before
 * Build runs.
 */
#include "content/cars/CarElementsBuilder.h"

#include "car/elements/CarExteriorBody.h"
#include "car/elements/CarFenderMud.h"
#include "car/elements/CarFoam.h"
#include "car/elements/CarWheel.h"
#include "car/elements/CarWheelRim.h"
#include "content/cars/CarElementMaterials.h"
#include "content/cars/FenderGameBuilder.h"
#include "content/cars/GlassDetailsBuilder.h"
#include "content/cars/InteriorElementsBuilder.h"
#include "content/cars/PaintworkDetailsBuilder.h"
#include "content/cars/geometry/CarSurfaceLooks.h"
#include "core/catalogues/MaterialSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"

#include <algorithm>
#include <string_view>

namespace Content {

using Cars::CarPartGeometry;
using Cars::ECarPartRole;
using Cars::ECarSurface;
using ::Cars::CarElements::CarExteriorBody;

namespace {

// The wheel arch (tyre radius and clearance) the wheel camera's offset was set for: the smallest.
constexpr float FramedArchRadius = 0.30f;

// The parts that wear the car's paint and get dirty with it.
bool IsPaintedPart(ECarPartRole role)
{
    // The role alone does not make a body: AddBodies also asks for a mesh and a paint sub-mesh.
    switch (role) {
    case ECarPartRole::Body:
    case ECarPartRole::Bonnet:
    case ECarPartRole::BootLid:
    case ECarPartRole::BumperFront:
    case ECarPartRole::BumperRear:
    case ECarPartRole::Door:
    case ECarPartRole::Mirror: return true;
    default: return false;
    }
}

std::shared_ptr<const Core::Catalogues::MaterialSettings> SettingsOf(ECarSurface surface)
{
    const Cars::CarSurfaceLook look = Cars::CarSurfaceLooks::Of(surface);
    auto settings = std::make_shared<Core::Catalogues::MaterialSettings>();
    settings->BaseColor = look.BaseColor;
    settings->Metallic = look.Metallic;
    settings->Smoothness = look.Smoothness;
    return settings;
}

Engine::PaintableUv UvSet(int channel)
{
    // A channel outside 0 to 3 falls back to set 0, so -1 and 4 both give 0, while 2 stays 2.
    return static_cast<Engine::PaintableUv>(channel < 0 || channel > 3 ? 0 : channel);
}

} // namespace

CarElementsBuilder::CarElementsBuilder(const Cars::CarModelGeometry& geometry, const Materials& materials)
    : _geometry(geometry), _materials(materials)
{
}

void CarElementsBuilder::Build(Engine::GameObject& root, const PartLookup& part) const
{
    // The painter comes first because the bodies and foam layers are given its address. Its object
    // sits under the car's root.
    auto* painterObject = Engine::GameObject::Create("PaintSphere", root.transform());
    auto* painter = painterObject->AddComponent<Engine::SpherePainter>();
    AddBodies(part, *painter);
    AddFoam(part, *painter);
    AddWheels(root, part);
    FenderGameBuilder().Build(root);
    InteriorElementsBuilder(_geometry).Build(root, part);
    GlassDetailsBuilder(_geometry).Build(root, part);
    PaintworkDetailsBuilder(_geometry).Build(root, part);
}

void CarElementsBuilder::AddBodies(const PartLookup& part, Engine::SpherePainter& painter) const
{
    // Without a paint material no body is set up at all; the foam, wheels and details still are.
    const auto paint = _materials.find(ECarSurface::Paint);
    if (paint == _materials.end())
        return;
    // One settings object is made for the whole car and shared by every trim entry.
    const auto trim = SettingsOf(ECarSurface::Trim);
    for (const CarPartGeometry& geometry : _geometry.Parts) {
        if (!IsPaintedPart(geometry.Role) || !geometry.HasMesh() || geometry.SubMeshOf(ECarSurface::Paint) < 0)
            continue;
        Engine::GameObject* go = part(geometry.Name);
        if (!go)
            continue;
        // Paint first: the droplet look is switched on the leading paint entries only.
        std::vector<CarExteriorBody::MeshElementInfo> elements;
        // MaterialIndex keeps the sub-mesh's own position even though the entries are reordered.
        // Sub-meshes of Trim, Paint and Glass give an entry for index 1, then one for index 0, and
        // none for the glass.
        for (int index = 0; index < static_cast<int>(geometry.SubMeshSurfaces.size()); ++index) {
            if (geometry.SubMeshSurfaces[static_cast<std::size_t>(index)] != ECarSurface::Paint)
                continue;
            CarExteriorBody::MeshElementInfo entry;
            entry.MaterialIndex = index;
            entry.ScratchesUVChannel = UvSet(geometry.ScratchesUvChannel);
            elements.push_back(entry);
        }
        for (int index = 0; index < static_cast<int>(geometry.SubMeshSurfaces.size()); ++index) {
            if (geometry.SubMeshSurfaces[static_cast<std::size_t>(index)] != ECarSurface::Trim)
                continue;
            CarExteriorBody::MeshElementInfo entry;
            entry.MaterialIndex = index;
            entry.IsCarPaint = false;
            entry.MaterialSettings = trim;
            elements.push_back(entry);
        }
        auto* body = go->AddComponent<CarExteriorBody>();
        body->SetMeshComponents(go->GetComponent<Engine::MeshFilter>(), go->GetComponent<Engine::MeshRenderer>());
        body->SetElements(std::move(elements));
        body->SetCarBody(paint->second);
        body->SetPaintSphere(&painter);
    }
}

void CarElementsBuilder::AddFoam(const PartLookup& part, Engine::SpherePainter& painter) const
{
    // All foam layers are handed this one material, so it is made once, outside the loop.
    const auto foamMaterial = CarElementMaterials::FoamMaterial();
    for (const CarPartGeometry* geometry : _geometry.PartsOf(ECarPartRole::FoamLayer)) {
        Engine::GameObject* go = part(geometry->Name);
        if (!go)
            continue;
        auto* foam = go->AddComponent<::Cars::CarElements::CarFoam>();
        foam->GetMeshComponents();
        foam->SetFoamMaterial(foamMaterial);
        foam->SetPaintSphere(&painter);
    }
}

void CarElementsBuilder::AddWheels(Engine::GameObject& root, const PartLookup& part) const
{
    const auto mudMaterial = CarElementMaterials::FenderMudMaterial();
    for (const CarPartGeometry* wheelGeometry : _geometry.PartsOf(ECarPartRole::Wheel)) {
        Engine::GameObject* wheelObject = part(wheelGeometry->Name);
        if (!wheelObject)
            continue;
        // The wheel's name must start with "Wheel_"; the rest names its partners, so "Wheel_FL"
        // leads to "Rim_FL" and "FenderMud_FL". A name shorter than the prefix would make substr
        // throw.
        const std::string tag = wheelGeometry->Name.substr(std::string_view("Wheel_").size());
        ::Cars::CarElements::CarWheelRim* rim = nullptr;
        if (Engine::GameObject* rimObject = part("Rim_" + tag)) {
            rim = rimObject->AddComponent<::Cars::CarElements::CarWheelRim>();
            rim->GetMeshRenderer();
            std::vector<Engine::Transform*> holes;
            // Looks at direct children only and keeps their order; other children of the rim are
            // passed over.
            for (int i = 0; i < rimObject->childCount(); ++i)
                if (Engine::GameObject* child = rimObject->GetChild(i); child->name().starts_with("RimHole_"))
                    holes.push_back(child->transform());
            rim->SetRimHoles(std::move(holes));
            // From outside the wheel, a little ahead and above it, far enough for the whole arch:
            // the framing shows the smallest arch, a bigger one needs the camera further out.
            const float outward = root.transform()->InverseTransformPoint(wheelObject->transform()->position()).x < 0.0f ? -1.0f : 1.0f;
            // A wheel radius of 0.33 with 0.06 clearance gives 0.39 / 0.30 = 1.3, which moves the
            // camera from 1.7 to 2.21 outward. The lower bound of 1 keeps a smaller arch from
            // pulling it closer than the framing was set for.
            const float reach = std::max(1.0f, (_geometry.Shape.WheelRadius + _geometry.Shape.ArchClearance) / FramedArchRadius);
            // The offset is laid out along the car's axes, then turned into world space and into
            // the rim's own, so it points away from the car however the rim itself is rotated.
            rim->SetCameraOffset(rimObject->transform()->InverseTransformDirection(
                root.transform()->TransformDirection(Engine::Vector3(outward * 1.7f, 0.35f, 0.35f) * reach)));
        }
        ::Cars::CarElements::CarFenderMud* mud = nullptr;
        if (Engine::GameObject* mudObject = part("FenderMud_" + tag)) {
            auto* renderer = mudObject->GetComponent<Engine::MeshRenderer>();
            renderer->SetSharedMaterial(mudMaterial);
            mud = mudObject->AddComponent<::Cars::CarElements::CarFenderMud>();
            mud->SetMeshRenderer(renderer);
        }
        // Added last, once both partners are known. Either may still be null, when the car has no
        // such part for this wheel.
        wheelObject->AddComponent<::Cars::CarElements::CarWheel>()->Set(rim, mud);
    }
}

} // namespace Content
