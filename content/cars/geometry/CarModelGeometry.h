#pragma once
// The generated geometry of one car model: its named parts (each a mesh with its role, its
// materials' surfaces and a pose under its parent) and named anchor points (where trash, leaves,
// dirt and scratches go, wheel centres, camera views). Made by CarGeometryGenerator from a
// CarShape; deterministic, so the same shape always gives the same bytes.
//
// How the car template uses it:
// - one GameObject per part, parented as `Parent` says (empty: the car root), placed at
//   LocalPosition / LocalRotation under it; a part with a mesh gets a MeshFilter with the shared
//   mesh and a MeshRenderer with one material per sub-mesh, chosen by SubMeshSurfaces (see
//   CarSurfaceLooks for colours that fit); parts without a mesh are pivots (the wheels).
// - Paint sub-meshes have UV0 for the dirt / water / foam masks (islands leave texels
//   outside, so a mask's MaxRatio is below 1) and UV1 (ScratchesUvChannel) for the paint
//   texture and the scratch layer. Every mesh has UV0 islands inside [0,1] that do not
//   overlap, per sub-mesh.
// - Meshes with Closed set are closed surfaces with outward normals, fit for mesh colliders
//   (hit from their front faces only). The body, bonnet, boot lid, bumpers and doors are shells
//   with thickness, closed each.
// - Doors turn about HingeAxis (in their own space, through their origin) by OpenAngle degrees
//   to open; their side window, inner door panel and (front doors) mirror hang under them.
// - Anchors are in the car root's space; `Part` names the part they lie on, for parenting
//   (RootPose gives a part's pose to convert them).
// Generate each model once and share its meshes between car instances: nothing here changes
// a mesh after it was made.
#include "content/cars/geometry/CarShape.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Content::Cars {

enum class ECarPartRole {
    Body,          // painted shell: roof, pillars, sides, sills, wheel arches
    Bonnet,
    BootLid,       // boot lid or tailgate
    BumperFront,   // the whole nose below the bonnet
    BumperRear,
    Door,
    Windscreen,
    RearWindow,
    SideWindow,
    HeadLight,
    TailLight,
    Mirror,        // exterior mirror: housing and glass sub-meshes
    Wheel,         // pivot at the wheel centre, axle along X; no mesh
    Tyre,
    Rim,           // with holes between its spokes
    BrakeDisc,     // seen through the rim's holes
    FoamLayer,     // thin skin a little outside the painted surfaces, for the foam mask
    FenderMud,     // band along a wheel arch; UV0.x runs 0..1 along the arch, front to back
    HardDirt,      // caked mud patch laid on the paint
    InteriorShell, // cabin floor, footwells, tunnel, firewall, rear shelf
    Dashboard,
    SteeringWheel,
    Seat,
    Mat,
    DoorPanel,     // inside of a door
    GearStick,
    FootPedals,
    RearViewMirror,
};

enum class ECarPartPlacement { Centre, Left, Right, FrontLeft, FrontRight, RearLeft, RearRight, Front, Rear };

// What a sub-mesh is made of, for the material it gets.
enum class ECarSurface {
    Paint,          // car paint (the body shader)
    Trim,           // black plastic and rubber: seals, pillars, grille, wheel-arch liners, shut faces
    Chrome,
    Glass,
    HeadLightLens,
    TailLightLens,
    LampHousing,
    MirrorGlass,
    Rubber,         // tyres
    RimMetal,
    BrakeMetal,
    Headliner,      // inside of the roof and pillars
    InteriorPlastic,
    Upholstery,
    Carpet,
    Foam,
    Mud,
    FloorMat,
    NumberPlate,
};

enum class ECarAnchorKind {
    Trash,            // a trash piece's place: Position on a surface, Normal up from it
    Leaves,           // the leaves' drop area: Position above the car, Size = area along world x and z
    InteriorDirt,     // an interior dirt place: Position = emitter centre, Size = emitter box
    HardDirt,         // where a hard-dirt patch lies (the HardDirt part of the same name)
    PaintScratch,     // a scratch spot on the paint: Normal = outward surface normal
    WheelCentre,
    RimHole,          // a cleaning spot of a rim hole: Normal = outward along the axle
    SeatDamage,       // a damage spot on a seat
    CameraView,       // developer views: "Front", "Side", "Back", "ThreeQuarter", "Interior"
    CameraFoam,       // views the foam stage steps through
    CameraPressureWasher,
    CameraInterior,   // interior views of the disassembly and assembly stages
    CameraInteriorTrash,
};

struct CarAnchor {
    std::string Name;
    ECarAnchorKind Kind = ECarAnchorKind::Trash;
    std::string Part;        // the part it lies on or belongs to; empty: the car itself
    Engine::Vector3 Position; // car root space
    Engine::Vector3 Normal = Engine::Vector3::up();
    Engine::Vector3 Size;     // areas and boxes; zero for points
    // Cameras: the point looked at, the vertical field of view and the parts seen from there.
    Engine::Vector3 Target;
    float FieldOfView = 0.0f;
    std::vector<std::string> VisibleParts;
};

struct CarPartGeometry {
    std::string Name; // unique in the model, e.g. "Door_FL", "Rim_RR"
    ECarPartRole Role = ECarPartRole::Body;
    ECarPartPlacement Placement = ECarPartPlacement::Centre;
    std::string Parent; // empty: the car root
    Engine::Vector3 LocalPosition;
    Engine::Quaternion LocalRotation = Engine::Quaternion::identity();
    std::shared_ptr<Engine::Mesh> Mesh; // none for pivots
    std::vector<ECarSurface> SubMeshSurfaces; // one per sub-mesh
    bool Closed = false;
    int ScratchesUvChannel = 1; // UV set of the paint texture and scratches (paint sub-meshes)
    // Opening parts (doors): axis in the part's own space and the angle that opens it fully.
    Engine::Vector3 HingeAxis;
    float OpenAngle = 0.0f;

    bool HasMesh() const { return Mesh != nullptr; }
    // Index of the first sub-mesh of that surface, -1 when there is none.
    int SubMeshOf(ECarSurface surface) const;
};

struct CarPartPose {
    Engine::Vector3 Position;
    Engine::Quaternion Rotation = Engine::Quaternion::identity();
};

struct CarModelGeometry {
    std::string ModelId;
    CarShape Shape;
    std::vector<CarPartGeometry> Parts; // parents before their children
    std::vector<CarAnchor> Anchors;

    const CarPartGeometry* Find(std::string_view name) const;
    std::vector<const CarPartGeometry*> PartsOf(ECarPartRole role) const;
    std::vector<const CarAnchor*> AnchorsOf(ECarAnchorKind kind) const;
    const CarAnchor* FindAnchor(std::string_view name) const;
    // The part's pose in the car root's space (its parents' poses applied).
    CarPartPose RootPose(const CarPartGeometry& part) const;
    int TriangleCount() const;
};

} // namespace Content::Cars
