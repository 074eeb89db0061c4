/*
 * Assembles a complete car model from a shape: parts go into model.Parts and anchors into
 * model.Anchors. One BodySurface feeds the panels, projector, decals, lamps, mirrors, wheels and
 * interior, so they all fit the same skin. Most pieces are made in car space and then moved to an
 * origin of their own, with the part's position making up for the shift. The body panels must be
 * added first, because mirrors and inner door panels look up their doors by name in the model.
 */
#include "content/cars/geometry/CarGeometryGenerator.h"

#include "content/cars/geometry/BodyDecals.h"
#include "content/cars/geometry/BodyPanels.h"
#include "content/cars/geometry/BodyProjector.h"
#include "content/cars/geometry/BodySurface.h"
#include "content/cars/geometry/CarAnchorLayout.h"
#include "content/cars/geometry/InteriorGeometry.h"
#include "content/cars/geometry/LampGeometry.h"
#include "content/cars/geometry/MirrorGeometry.h"
#include "content/cars/geometry/WheelGeometry.h"

#include <algorithm>

namespace Content::Cars {

using Engine::Vector3;

namespace {

// The returned reference points into model.Parts, and the next part added may move that storage.
// Finish any change to the part before adding another.
CarPartGeometry& AddPart(CarModelGeometry& model, std::string name, ECarPartRole role, ECarPartPlacement placement,
                         std::string parent, Vector3 localPosition, std::shared_ptr<Engine::Mesh> mesh,
                         std::vector<ECarSurface> surfaces, bool closed)
{
    CarPartGeometry part;
    part.Name = std::move(name);
    part.Role = role;
    part.Placement = placement;
    part.Parent = std::move(parent);
    part.LocalPosition = localPosition;
    part.Mesh = std::move(mesh);
    part.SubMeshSurfaces = std::move(surfaces);
    part.Closed = closed;
    model.Parts.push_back(std::move(part));
    return model.Parts.back();
}

// Takes the section by value, so mirroring leaves the caller's piece as it was. The order is
// mirror, pack, then build, since the built mesh is what the part keeps.
std::shared_ptr<Engine::Mesh> Finish(MeshSection piece, const std::string& name, bool mirror)
{
    if (mirror)
        piece.Mesh.MirrorX();
    piece.Pack();
    return piece.Mesh.Build(name);
}

// Each wheel is a pivot without a mesh, with tyre, rim and brake disc hanging under it at zero
// offset. Turning or moving the pivot therefore carries all three along.
void AddWheels(CarModelGeometry& model, const BodySurface& surface)
{
    const WheelGeometry wheel(model.Shape);
    const BodyStations& st = surface.stations();
    struct Side {
        std::shared_ptr<Engine::Mesh> Tyre, Rim, Brake;
    };
    // Index 0 is right and 1 is left, and the same number serves as the mirror flag. Meshes are
    // built once per side and shared by the front and rear wheels, so six meshes serve twelve
    // parts.
    Side sides[2];
    for (int left = 0; left < 2; ++left) {
        const char* suffix = left ? "_Left" : "_Right";
        sides[left].Tyre = Finish(wheel.Tyre(), "Tyre" + std::string(suffix), left);
        sides[left].Rim = Finish(wheel.Rim(), "Rim" + std::string(suffix), left);
        sides[left].Brake = Finish(wheel.BrakeDisc(), "BrakeDisc" + std::string(suffix), left);
    }
    const struct {
        const char* Tag;
        ECarPartPlacement Placement;
        bool Left, Front;
    } wheels[] = {{"FL", ECarPartPlacement::FrontLeft, true, true},
                  {"FR", ECarPartPlacement::FrontRight, false, true},
                  {"RL", ECarPartPlacement::RearLeft, true, false},
                  {"RR", ECarPartPlacement::RearRight, false, false}};
    for (const auto& w : wheels) {
        const std::string tag = w.Tag;
        const Vector3 centre((w.Left ? -1.0f : 1.0f) * surface.WheelCentreX(), surface.WheelCentreHeight(),
                             w.Front ? st.FrontAxle : st.RearAxle);
        const Side& side = sides[w.Left ? 1 : 0];
        // The pivot goes in before its children, which keeps the rule that parents stand before
        // their children in Parts.
        AddPart(model, "Wheel_" + tag, ECarPartRole::Wheel, w.Placement, "", centre, nullptr, {}, false);
        AddPart(model, "Tyre_" + tag, ECarPartRole::Tyre, w.Placement, "Wheel_" + tag, Vector3::zero(), side.Tyre,
                {ECarSurface::Rubber}, true);
        AddPart(model, "Rim_" + tag, ECarPartRole::Rim, w.Placement, "Wheel_" + tag, Vector3::zero(), side.Rim,
                {ECarSurface::RimMetal}, true);
        // The surfaces are listed in sub-mesh order, one for each sub-mesh: brake metal first,
        // trim second.
        AddPart(model, "BrakeDisc_" + tag, ECarPartRole::BrakeDisc, w.Placement, "Wheel_" + tag, Vector3::zero(), side.Brake,
                {ECarSurface::BrakeMetal, ECarSurface::Trim}, true);

        CarAnchor anchor;
        anchor.Name = "WheelCentre_" + tag;
        anchor.Kind = ECarAnchorKind::WheelCentre;
        anchor.Part = "Wheel_" + tag;
        anchor.Position = centre;
        anchor.Normal = w.Left ? Vector3::left() : Vector3::right();
        model.Anchors.push_back(anchor);
        // Numbering starts again at each wheel, giving names such as RimHole_FL_0 and
        // RimHole_FR_0.
        int index = 0;
        // The hole is a copy, so flipping it leaves the list alone. Hole centres describe the
        // unmirrored right-hand rim, and the left rim's mesh was mirrored, so x changes sign
        // there: 0.1 becomes -0.1. Adding the wheel centre then gives car space.
        for (Vector3 hole : wheel.HoleCentres()) {
            if (w.Left)
                hole.x = -hole.x;
            CarAnchor spot;
            spot.Name = "RimHole_" + tag + "_" + std::to_string(index++);
            spot.Kind = ECarAnchorKind::RimHole;
            spot.Part = "Rim_" + tag;
            spot.Position = centre + hole;
            spot.Normal = anchor.Normal;
            model.Anchors.push_back(spot);
        }
    }
}

// Returns the middle of the bounding box, not the average of the points, so a dense cluster of
// vertices does not pull it aside: x from 0.2 to 0.6 gives 0.4. A mesh without points gives zero,
// as the two start values cancel out.
Vector3 CentreOf(const MeshBuilder& mesh)
{
    Vector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    for (const Vector3& p : mesh.positions()) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    return (lo + hi) * 0.5f;
}

// A piece made in car space becomes a part placed at its own centre.
CarPartGeometry& AddCarSpacePart(CarModelGeometry& model, std::string name, ECarPartRole role, ECarPartPlacement placement,
                                 MeshSection piece, std::vector<ECarSurface> surfaces, bool closed, bool pack = true)
{
    if (pack)
        piece.Pack();
    // The centre has to be measured before the mesh is moved. Vertices shift by -centre and the
    // part is placed at +centre, so nothing moves in car space: a vertex at x = 0.9 with centre
    // 0.7 is stored as 0.2 and lands at 0.9 again.
    const Vector3 centre = CentreOf(piece.Mesh);
    piece.Mesh.Transform(Engine::Quaternion::identity(), -centre);
    // The name is copied, not moved, because Build reads it in the same call and the order in
    // which arguments are evaluated is not fixed.
    return AddPart(model, name, role, placement, "", centre, piece.Mesh.Build(name), std::move(surfaces), closed);
}

// Lens and housing are two sub-meshes of one part, listed in that order. Lamps hang on the car
// root, not on a panel.
void AddLamps(CarModelGeometry& model, const BodySurface& surface, const BodyProjector& projector)
{
    const LampGeometry lamps(surface, projector);
    for (bool left : {true, false}) {
        const char* side = left ? "L" : "R";
        AddCarSpacePart(model, std::string("HeadLight_") + side, ECarPartRole::HeadLight,
                        left ? ECarPartPlacement::FrontLeft : ECarPartPlacement::FrontRight, lamps.Lamp(lamps.HeadLight(left)),
                        {ECarSurface::HeadLightLens, ECarSurface::LampHousing}, true);
        AddCarSpacePart(model, std::string("TailLight_") + side, ECarPartRole::TailLight,
                        left ? ECarPartPlacement::RearLeft : ECarPartPlacement::RearRight, lamps.Lamp(lamps.TailLight(left)),
                        {ECarSurface::TailLightLens, ECarSurface::LampHousing}, true);
    }
}

// Hangs each exterior mirror under its front door so that it swings with it. If the door is not in
// the model, the mirror falls back to the car root and keeps its car-space position.
void AddMirrors(CarModelGeometry& model, const BodySurface& surface)
{
    const MirrorGeometry mirrors(surface);
    for (bool left : {true, false}) {
        const std::string door = left ? "Door_FL" : "Door_FR";
        // This pointer goes into model.Parts and is good only until the next part is added. Here
        // it is last read while the arguments of AddPart are worked out, before the list grows.
        const CarPartGeometry* parent = model.Find(door);
        MeshSection piece = mirrors.Mirror();
        if (left)
            piece.Mesh.MirrorX();
        piece.Pack();
        const std::string name = left ? "Mirror_L" : "Mirror_R";
        // The mount is in car space, and taking away the door's position makes it local to the
        // door: a mount at x = 0.95 on a door at x = 0.8 gives 0.15. Only the position is removed,
        // so this counts on a door with no rotation of its own.
        const Vector3 mount = mirrors.Mount(left);
        AddPart(model, name, ECarPartRole::Mirror, left ? ECarPartPlacement::Left : ECarPartPlacement::Right, parent ? door : "",
                mount - (parent ? parent->LocalPosition : Vector3::zero()), piece.Mesh.Build(name),
                {ECarSurface::Paint, ECarSurface::MirrorGlass, ECarSurface::Trim}, true);
    }
}

// Adds one mud band per wheel arch and one part with an anchor for each hard-dirt spot.
void AddMudAndDirt(CarModelGeometry& model, const BodySurface& surface, const BodyDecals& decals)
{
    const struct {
        const char* Tag;
        bool Front, Left;
        ECarPartPlacement Placement;
    } arches[] = {{"FL", true, true, ECarPartPlacement::FrontLeft},
                  {"FR", true, false, ECarPartPlacement::FrontRight},
                  {"RL", false, true, ECarPartPlacement::RearLeft},
                  {"RR", false, false, ECarPartPlacement::RearRight}};
    for (const auto& arch : arches) {
        MeshSection piece;
        // The band is added with packing turned off, which leaves its UV0 as made; its x
        // coordinate has to keep running along the arch.
        piece.Mesh = decals.FenderMud(arch.Front, arch.Left);
        AddCarSpacePart(model, std::string("FenderMud_") + arch.Tag, ECarPartRole::FenderMud, arch.Placement, std::move(piece),
                        {ECarSurface::Mud}, false, false);
    }
    int index = 0;
    for (const HardDirtSpot& spot : decals.HardDirtSpots()) {
        // Part and anchor share this name, so either can be found from the other.
        const std::string name = "HardDirt_" + std::to_string(index++);
        // A spot exactly on the centre line, x = 0, counts as right.
        CarPartGeometry& part = AddCarSpacePart(model, name, ECarPartRole::HardDirt,
                                                spot.At.Point.x < 0.0f ? ECarPartPlacement::Left : ECarPartPlacement::Right,
                                                decals.HardDirt(spot), {ECarSurface::Mud}, true);
        part.Parent = "";
        CarAnchor anchor;
        anchor.Name = name;
        anchor.Kind = ECarAnchorKind::HardDirt;
        anchor.Part = name;
        // The anchor takes the spot's point on the surface, while the part sits at the centre of
        // its own bounding box, so the two positions can differ.
        anchor.Position = spot.At.Point;
        anchor.Normal = spot.At.Normal;
        model.Anchors.push_back(anchor);
    }
    (void)surface;
}

// Adds the cabin parts, then an inner panel for each door the model has. Everything but the door
// panels hangs on the car root.
void AddInterior(CarModelGeometry& model, const BodyPanels& panels, const InteriorGeometry& interior)
{
    AddCarSpacePart(model, "InteriorShell", ECarPartRole::InteriorShell, ECarPartPlacement::Centre, interior.Shell(),
                    {ECarSurface::Carpet, ECarSurface::InteriorPlastic}, true);
    AddCarSpacePart(model, "Dashboard", ECarPartRole::Dashboard, ECarPartPlacement::Front, interior.Dashboard(),
                    {ECarSurface::InteriorPlastic}, true);
    {
        // The wheel is not recentred like the other pieces: its mesh is used as made and placed at
        // the steering centre, with the tilt kept in LocalRotation instead of in the vertices.
        MeshSection wheel = interior.SteeringWheel();
        wheel.Pack();
        CarPartGeometry& part = AddPart(model, "SteeringWheel", ECarPartRole::SteeringWheel, ECarPartPlacement::FrontLeft, "",
                                        interior.SteeringCentre(), wheel.Mesh.Build("SteeringWheel"), {ECarSurface::InteriorPlastic}, true);
        part.LocalRotation = interior.SteeringTilt();
    }
    const char* tags[4] = {"FL", "FR", "RL", "RR"};
    const ECarPartPlacement placements[4] = {ECarPartPlacement::FrontLeft, ECarPartPlacement::FrontRight,
                                             ECarPartPlacement::RearLeft, ECarPartPlacement::RearRight};
    for (int i = 0; i < 4; ++i) {
        const bool rear = i >= 2, left = i % 2 == 0;
        // Seats sit on their own foot so they can be lifted out and put back.
        const SeatPlace place = interior.Seat(rear, left);
        MeshSection seat = interior.SeatMesh(rear, left);
        seat.Pack();
        // The origin becomes the seat's base, not the centre of its box. The part is placed at
        // that same base, so the seat stays where it was in car space.
        seat.Mesh.Transform(Engine::Quaternion::identity(), -place.Base);
        const std::string name = std::string("Seat_") + tags[i];
        AddPart(model, name, ECarPartRole::Seat, placements[i], "", place.Base, seat.Mesh.Build(name),
                {ECarSurface::Upholstery, ECarSurface::InteriorPlastic}, true);
        AddCarSpacePart(model, std::string("Mat_") + tags[i], ECarPartRole::Mat, placements[i], interior.Mat(rear, left),
                        {ECarSurface::FloorMat}, true);
    }
    AddCarSpacePart(model, "GearStick", ECarPartRole::GearStick, ECarPartPlacement::Centre, interior.GearStick(),
                    {ECarSurface::InteriorPlastic}, true);
    AddCarSpacePart(model, "FootPedals", ECarPartRole::FootPedals, ECarPartPlacement::FrontLeft, interior.FootPedals(),
                    {ECarSurface::InteriorPlastic}, true);
    AddCarSpacePart(model, "RearViewMirror", ECarPartRole::RearViewMirror, ECarPartPlacement::Centre, interior.RearViewMirror(),
                    {ECarSurface::InteriorPlastic}, true);

    // Same order as tags and placements, since one index reads all three.
    const EBodyRegion doors[4] = {EBodyRegion::DoorFrontLeft, EBodyRegion::DoorFrontRight, EBodyRegion::DoorRearLeft,
                                  EBodyRegion::DoorRearRight};
    for (int i = 0; i < 4; ++i) {
        const std::string door = std::string("Door_") + tags[i];
        const CarPartGeometry* parent = model.Find(door);
        // A model without rear doors has no Door_RL or Door_RR, so those get no panel.
        if (parent == nullptr)
            continue;
        MeshSection panel = panels.DoorPanel(doors[i]);
        // The panel's extent along the car, in car space, tells the armrest where it may start and
        // end.
        float z0 = 1e9f, z1 = -1e9f;
        for (const Vector3& p : panel.Mesh.positions()) {
            z0 = std::min(z0, p.z);
            z1 = std::max(z1, p.z);
        }
        // The inner face is the panel's point nearest the middle of the car.
        float inner = i % 2 == 0 ? -1e9f : 1e9f;
        // Left panels have negative x, so their inner face is the largest x; on the right it is
        // the smallest. A left panel from -0.80 to -0.72 gives -0.72, a right one from 0.72 to
        // 0.80 gives 0.72.
        for (const Vector3& p : panel.Mesh.positions())
            inner = i % 2 == 0 ? std::max(inner, p.x) : std::min(inner, p.x);
        // The armrest is joined before packing so that both pieces are laid out together, and
        // before the move into door space because its measurements are in car space.
        panel.Append(interior.Armrest(inner, z0, z1));
        panel.Pack();
        const Vector3 origin = parent->LocalPosition;
        // The vertices now count from the door's own origin, which the hinge axis runs through.
        // The part can therefore sit at zero under the door and turn with it.
        panel.Mesh.Transform(Engine::Quaternion::identity(), -origin);
        const std::string name = std::string("DoorPanel_") + tags[i];
        AddPart(model, name, ECarPartRole::DoorPanel, placements[i], door, Vector3::zero(), panel.Mesh.Build(name),
                {ECarSurface::InteriorPlastic}, true);
    }
}

} // namespace

CarModelGeometry CarGeometryGenerator::Generate(const CarShape& shape)
{
    CarModelGeometry model;
    model.ModelId = shape.Id;
    model.Shape = shape;
    const BodySurface surface(shape);
    const BodyPanels panels(surface);
    const BodyProjector projector(surface);
    const BodyDecals decals(surface, projector);
    // The callback adds details to a region's piece while the panels are being made, so grille,
    // plates, diffuser, handles and roof rails become part of that panel's mesh and move with it.
    // Regions not named here stay unchanged, and roof rails go only on the SUV style.
    panels.AddParts(model, [&](EBodyRegion region, MeshSection& piece) {
        if (region == EBodyRegion::BumperFront) {
            piece.Append(decals.FrontGrille(), {0, 1});
            piece.Append(decals.NumberPlate(true), {0, 1, 2});
        } else if (region == EBodyRegion::BumperRear) {
            piece.Append(decals.RearDiffuser(), {0, 1});
            piece.Append(decals.NumberPlate(false), {0, 1, 2});
        } else if (region == EBodyRegion::DoorFrontLeft || region == EBodyRegion::DoorFrontRight)
            piece.Append(decals.DoorHandle(true, region == EBodyRegion::DoorFrontLeft), {0, 1});
        else if (region == EBodyRegion::DoorRearLeft || region == EBodyRegion::DoorRearRight)
            piece.Append(decals.DoorHandle(false, region == EBodyRegion::DoorRearLeft), {0, 1});
        else if (region == EBodyRegion::Body && shape.Style == ECarBodyStyle::Suv)
            piece.Append(decals.RoofRails(), {1});
    });
    AddLamps(model, surface, projector);
    // Must come after the panels: without the doors in the model, the mirrors would end up on the
    // car root.
    AddMirrors(model, surface);
    AddWheels(model, surface);
    AddMudAndDirt(model, surface, decals);
    const InteriorGeometry interior(surface);
    AddInterior(model, panels, interior);
    // Reads the surface and the interior, not the finished parts, and adds its anchors after those
    // of the wheels and hard dirt.
    CarAnchorLayout::Add(model, surface, projector, interior);
    return model;
}

} // namespace Content::Cars
