/*
 * Cuts the body's surface grid into the car's separate parts. The constructor sorts the grid cells
 * into regions with a trim flag, and the other methods select cells from that shared table and
 * have GridPatchMesher turn them into meshes. AddParts runs the whole sequence: it builds a piece,
 * lets the caller decorate the painted ones, then packs the UVs, moves the piece to its own origin
 * and appends it to the model. The foam layer alone is meshed from a coarser copy of the grid.
 */
#include "content/cars/geometry/BodyPanels.h"

#include "content/cars/geometry/UvIslandPacker.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Content::Cars {

using Engine::Vector3;

namespace {

constexpr float Padding0 = 0.016f; // UV0: masks of 64 to 128 texels
constexpr float Padding1 = 0.008f; // UV1: paint and scratch textures of 256 to 512

struct RegionInfo {
    EBodyRegion Region;
    const char* Name;
    ECarPartRole Role;
    ECarPartPlacement Placement;
};

// The order matters: AddParts pairs these entries by index with its window regions and window
// names.
const RegionInfo Doors[] = {
    {EBodyRegion::DoorFrontLeft, "Door_FL", ECarPartRole::Door, ECarPartPlacement::FrontLeft},
    {EBodyRegion::DoorFrontRight, "Door_FR", ECarPartRole::Door, ECarPartPlacement::FrontRight},
    {EBodyRegion::DoorRearLeft, "Door_RL", ECarPartRole::Door, ECarPartPlacement::RearLeft},
    {EBodyRegion::DoorRearRight, "Door_RR", ECarPartRole::Door, ECarPartPlacement::RearRight},
};

bool IsLeft(ECarPartPlacement p)
{
    return p == ECarPartPlacement::Left || p == ECarPartPlacement::FrontLeft || p == ECarPartPlacement::RearLeft;
}

} // namespace

// Classifies the cells once, up front; the later methods only read the table. It is indexed by
// CellIndex, and the loops that recover row and column with a division and a remainder by
// CellColumns rely on a row-by-row layout.
BodyPanels::BodyPanels(const BodySurface& surface) : _surface(surface)
{
    const SurfaceGrid& grid = surface.grid();
    _cells.resize(static_cast<std::size_t>(grid.CellCount()));
    for (int r = 0; r < grid.CellRows(); ++r)
        for (int c = 0; c < grid.CellColumns(); ++c)
            _cells[static_cast<std::size_t>(grid.CellIndex(r, c))] = Classify(r, c);
}

// Gives a cell its region and trim flag. The tests run in order and the first match wins, so the
// end caps come before the bumpers, lids, glass and doors, and whatever is left becomes Body. The
// index h rises from the underbody to the roof and is the same on both sides, with left telling
// them apart.
BodyCell BodyPanels::Classify(int row, int column) const
{
    const BodyStations& st = _surface.stations();
    const BodyRails& rail = _surface.rails();
    const CarShape& shape = _surface.shape();
    bool left = false;
    const int h = _surface.HalfOfCell(column, left);
    const bool greenhouse = h >= rail.Belt;
    const bool underbody = h < rail.LowerCorner;
    auto side = [left](EBodyRegion l, EBodyRegion r) { return left ? l : r; };

    const bool tailgate = shape.Style == ECarBodyStyle::Hatchback || shape.Style == ECarBodyStyle::Suv;
    const int bonnetRings = 3, bootRings = tailgate ? 6 : 4;
    const SurfaceGrid& grid = _surface.grid();
    if (row < _surface.loftFirstRow() || row >= _surface.loftLastRow()) {
        const bool front = row >= _surface.loftLastRow();
        // Rings count outward from the loft at both ends. If the loft starts at row 8, row 7 is
        // ring 0 and row 3 is ring 4, which belongs to the bumper with four boot rings but to the
        // boot lid with a tailgate's six.
        const int ring = front ? row - _surface.loftLastRow() : _surface.loftFirstRow() - 1 - row;
        if (greenhouse && ring < (front ? bonnetRings : bootRings))
            return {front ? EBodyRegion::Bonnet : EBodyRegion::BootLid, false};
        // Only the part of the underbody that faces the ground is dark; grilles are laid on later.
        Vector3 normal = Vector3::zero();
        // Sums the normals at the cell's four corners: k of 0 to 3 gives offsets (0,0), (0,1),
        // (1,0) and (1,1).
        for (int k = 0; k < 4; ++k)
            normal += grid.NormalAt(row + (k / 2), column + (k % 2));
        // A y below -0.5 means the cell faces within 60 degrees of straight down.
        const bool trim = underbody && normal.normalized().y < -0.5f;
        return {front ? EBodyRegion::BumperFront : EBodyRegion::BumperRear, trim};
    }

    const float z = 0.5f * (_surface.RowZ(row) + _surface.RowZ(row + 1));
    // Takes its limits in either order and leaves out both ends.
    auto between = [z](float a, float b) { return z > std::min(a, b) && z < std::max(a, b); };
    if (!greenhouse && z > st.BumperFront)
        return {EBodyRegion::BumperFront, underbody};
    if (!greenhouse && z < st.BumperRear)
        return {EBodyRegion::BumperRear, underbody};
    if (greenhouse && z > st.BonnetRear)
        return {EBodyRegion::Bonnet, false};
    if (greenhouse && z < st.BootFront)
        return {EBodyRegion::BootLid, false};
    if (h >= rail.Top && between(st.WindscreenTop, st.WindscreenBase))
        return {EBodyRegion::Windscreen, false};
    if (h >= rail.Top && between(st.RearWindowBase, st.RearWindowTop))
        return {EBodyRegion::RearWindow, false};

    const bool fourDoors = shape.DoorCount >= 4;
    // Leaves out the belt row and the row just under the roof edge, which form the window frame.
    // With Belt at 10 and RoofEdge at 15, rows 11 to 13 can be glass.
    const bool glassBand = h > rail.Belt && h < rail.RoofEdge - 1;
    // With four doors the front window stops at the B pillar's front edge; with two it stops just
    // ahead of the door's rear edge.
    const float frontWindowRear = fourDoors ? st.DoorSplit + st.PillarB : st.DoorSplit + 0.02f;
    if (glassBand) {
        if (between(frontWindowRear, st.WindowFront))
            return {side(EBodyRegion::WindowFrontLeft, EBodyRegion::WindowFrontRight), false};
        if (fourDoors && between(std::max(st.DoorRear + 0.02f, st.WindowRear), st.DoorSplit - st.PillarB))
            return {side(EBodyRegion::WindowRearLeft, EBodyRegion::WindowRearRight), false};
        // A gap of 0.12 or less is too short for a quarter window and falls through to Body.
        if (st.QuarterFront - st.WindowRear > 0.12f && between(st.WindowRear, st.QuarterFront))
            return {side(EBodyRegion::QuarterLeft, EBodyRegion::QuarterRight), false};
    }
    // A door runs from the Side rail up to and including the belt row, which is marked as trim.
    // The glass above it has regions of its own.
    if (h >= rail.Side && h <= rail.Belt) {
        if (between(st.DoorSplit, st.DoorFront))
            return {side(EBodyRegion::DoorFrontLeft, EBodyRegion::DoorFrontRight), h == rail.Belt};
        if (fourDoors && between(st.DoorRear, st.DoorSplit))
            return {side(EBodyRegion::DoorRearLeft, EBodyRegion::DoorRearRight), h == rail.Belt};
    }

    bool trim = underbody;
    // An off-roader wears black cladding along its sills and around its arches.
    if (shape.Style == ECarBodyStyle::Suv && h < rail.Side + 2) {
        // Below the Side rail the cladding runs the whole length; the two rows above it are clad
        // only within 0.06 of an arch. With Side at 5, rows 5 and 6 are dark near the wheels and
        // painted elsewhere.
        const float reach = st.ArchRadius + 0.06f;
        const bool nearArch = std::fabs(z - st.FrontAxle) < reach || std::fabs(z - st.RearAxle) < reach;
        trim = trim || h < rail.Side || nearArch;
    }
    if (greenhouse && h < rail.RoofEdge) {
        // These limits meet the window limits above, so no painted strip is left between the glass
        // and the dark pillar. Change both together.
        const bool pillarB = fourDoors ? between(st.DoorSplit - st.PillarB, st.DoorSplit + st.PillarB)
                                       : between(st.DoorSplit - 0.09f, st.DoorSplit + 0.02f);
        const bool frame = h == rail.RoofEdge - 1 && between(st.WindowRear, st.WindowFront);
        trim = trim || pillarB || frame;
    }
    // Darkens the strip between the foot of the windscreen and the bonnet's rear edge.
    if (greenhouse && between(st.WindscreenBase, st.BonnetRear))
        trim = true;
    return {EBodyRegion::Body, trim};
}

// Tells whether the classification produced the region at all. A two-door body has no rear door
// cells, and AddParts uses this to skip such parts.
bool BodyPanels::HasRegion(EBodyRegion region) const
{
    return std::any_of(_cells.begin(), _cells.end(), [region](const BodyCell& c) { return c.Region == region; });
}

// Takes one entry per grid cell: the sub-mesh to put it in, or -1 to leave it out. The islands are
// kept with the mesh because packing needs them later.
MeshSection BodyPanels::Emit(const std::vector<int>& cellSubMesh, const GridPatchSettings& settings, int subMeshes) const
{
    MeshSection piece(subMeshes);
    GridPatchMesher::Emit(_surface.grid(), cellSubMesh, settings, piece.Mesh, piece.Islands);
    return piece;
}

// Selects the cells of the given regions. With trimApart, trim cells go to sub-mesh 1 and the rest
// to 0, so subMeshes must then be at least 2; without it everything lands in 0, as the
// single-surface glass needs.
MeshSection BodyPanels::Shell(const std::vector<EBodyRegion>& regions, const GridPatchSettings& settings, int subMeshes,
                              bool trimApart) const
{
    std::vector<int> cellSubMesh(_cells.size(), -1);
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (std::find(regions.begin(), regions.end(), _cells[i].Region) != regions.end())
            cellSubMesh[i] = trimApart && _cells[i].Trim ? 1 : 0;
    return Emit(cellSubMesh, settings, subMeshes);
}

// The hinge sits at the door's front edge, which for a rear door is the split between the doors,
// halfway between the sill and the belt. It is pulled in 0.04 from the side and back 0.015 from
// the edge. AddParts makes it the part's origin, so the door turns about it.
Vector3 BodyPanels::DoorHinge(EBodyRegion door) const
{
    const BodyStations& st = _surface.stations();
    const bool front = door == EBodyRegion::DoorFrontLeft || door == EBodyRegion::DoorFrontRight;
    const bool left = door == EBodyRegion::DoorFrontLeft || door == EBodyRegion::DoorRearLeft;
    const float z = front ? st.DoorFront : st.DoorSplit;
    const float y = 0.5f * (_surface.BottomAt(z) + _surface.BeltAt(z));
    const float x = _surface.HalfWidthAt(z) - 0.04f;
    return Vector3(left ? -x : x, y, z - 0.015f);
}

// The result stays in car space with its UVs unpacked, unlike the parts AddParts makes, which are
// shifted to the hinge. Cells from the shoulder rail up are left out.
MeshSection BodyPanels::DoorPanel(EBodyRegion door) const
{
    // The door's own cells, moved in behind its skin and given a thickness of their own.
    GridPatchSettings settings;
    settings.Lift = -0.03f;
    settings.Thickness = 0.03f;
    settings.Gap = 0.03f;
    settings.InnerSubMesh = 0;
    settings.WallSubMesh = 0;
    std::vector<int> cellSubMesh(_cells.size(), -1);
    const BodyRails& rail = _surface.rails();
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        bool left = false;
        const int h = _surface.HalfOfCell(static_cast<int>(i) % _surface.grid().CellColumns(), left);
        if (_cells[i].Region == door && h < rail.Shoulder)
            cellSubMesh[i] = 0;
    }
    return Emit(cellSubMesh, settings, 1);
}

// Appends the parts in a fixed order. Decorate receives its pieces in car space and must run
// before add, which packs the UVs, shifts the vertices and builds the final mesh; anything
// appended later would miss all three.
void BodyPanels::AddParts(CarModelGeometry& model, const Decorate& decorate) const
{
    auto add = [&](std::string name, ECarPartRole role, ECarPartPlacement placement, std::string parent, Vector3 origin,
                   Vector3 parentOrigin, MeshSection piece, std::vector<ECarSurface> surfaces) {
        // Packing comes first because Build below fixes the UVs in the finished mesh.
        piece.Pack(Padding0, Padding1);
        MeshBuilder& builder = piece.Mesh;
        builder.Transform(Engine::Quaternion::identity(), -origin);
        CarPartGeometry part;
        part.Name = std::move(name);
        part.Role = role;
        part.Placement = placement;
        part.Parent = std::move(parent);
        // The vertices lost origin above, so this offset puts the part back in its place. A window
        // centred at z 0.1 on a door hinged at z 0.6 gets a local z of -0.5.
        part.LocalPosition = origin - parentOrigin;
        part.Mesh = builder.Build(part.Name);
        part.SubMeshSurfaces = std::move(surfaces);
        // Foam is a single open sheet; the other parts are shells with an inner side and walls.
        part.Closed = role != ECarPartRole::FoamLayer;
        model.Parts.push_back(std::move(part));
        // Callers finish with this pointer before the next add, because another push_back can move
        // the stored parts.
        return &model.Parts.back();
    };
    // Centre of the bounding box, not the average of the points, so dense detail does not pull it
    // aside. An empty mesh gives zero, as the two start limits cancel out.
    auto centreOf = [](const MeshSection& b) {
        Vector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
        for (const Vector3& p : b.Mesh.positions()) {
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        return (lo + hi) * 0.5f;
    };

    GridPatchSettings shell;
    shell.Thickness = 0.02f;
    shell.Gap = 0.002f;
    shell.InnerSubMesh = 1;
    shell.WallSubMesh = 1;
    // Lined with headliner where it is seen from the cabin: the greenhouse and the roof.
    shell.InnerSubMeshOfCell.assign(_cells.size(), 1);
    // Cells from the belt up, between the boot's front and the foot of the windscreen, switch
    // their inner face from trim to sub-mesh 2.
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        bool left = false;
        const int row = static_cast<int>(i) / _surface.grid().CellColumns();
        const float z = _surface.RowZ(row);
        const BodyStations& st = _surface.stations();
        if (_surface.HalfOfCell(static_cast<int>(i) % _surface.grid().CellColumns(), left) >= _surface.rails().Belt
            && z < st.WindscreenBase && z > st.BootFront)
            shell.InnerSubMeshOfCell[i] = 2;
    }
    // Three sub-meshes, matching the surface list passed to add: 0 paint, 1 trim, 2 headliner. The
    // list's order must follow these numbers.
    MeshSection body = Shell({EBodyRegion::Body}, shell, 3, true);
    decorate(EBodyRegion::Body, body);
    add("Body", ECarPartRole::Body, ECarPartPlacement::Centre, "", Vector3::zero(), Vector3::zero(), std::move(body),
        {ECarSurface::Paint, ECarSurface::Trim, ECarSurface::Headliner});

    GridPatchSettings panel;
    panel.Thickness = 0.022f;
    panel.Gap = 0.002f;
    panel.InnerSubMesh = 1;
    panel.WallSubMesh = 1;
    const BodyStations& st = _surface.stations();
    {
        MeshSection bonnet = Shell({EBodyRegion::Bonnet}, panel, 2, true);
        decorate(EBodyRegion::Bonnet, bonnet);
        const Vector3 hinge(0.0f, _surface.TopAt(st.BonnetRear) - 0.02f, st.BonnetRear);
        CarPartGeometry* part = add("Bonnet", ECarPartRole::Bonnet, ECarPartPlacement::Front, "", hinge, Vector3::zero(),
                                    std::move(bonnet), {ECarSurface::Paint, ECarSurface::Trim});
        // The bonnet reaches forward from its hinge and the boot lid backward, so about the same
        // axis they need angles of opposite sign to swing up.
        part->HingeAxis = Vector3::right();
        part->OpenAngle = -55.0f;
    }
    {
        MeshSection boot = Shell({EBodyRegion::BootLid}, panel, 2, true);
        decorate(EBodyRegion::BootLid, boot);
        const Vector3 hinge(0.0f, _surface.TopAt(st.BootFront) - 0.02f, st.BootFront);
        CarPartGeometry* part = add("BootLid", ECarPartRole::BootLid, ECarPartPlacement::Rear, "", hinge, Vector3::zero(),
                                    std::move(boot), {ECarSurface::Paint, ECarSurface::Trim});
        part->HingeAxis = Vector3::right();
        part->OpenAngle = 60.0f;
    }
    for (auto [region, name, placement] : {std::tuple{EBodyRegion::BumperFront, "BumperFront", ECarPartPlacement::Front},
                                           std::tuple{EBodyRegion::BumperRear, "BumperRear", ECarPartPlacement::Rear}}) {
        // The skin fills only sub-meshes 0 and 1; the third is there for a number plate's face,
        // which decorate can add.
        MeshSection bumper = Shell({region}, panel, 3, true);
        decorate(region, bumper);
        // Measured after decorate, so the origin takes in whatever was laid on the bumper.
        const Vector3 origin = centreOf(bumper);
        add(name, region == EBodyRegion::BumperFront ? ECarPartRole::BumperFront : ECarPartRole::BumperRear, placement, "", origin,
            Vector3::zero(), std::move(bumper), {ECarSurface::Paint, ECarSurface::Trim, ECarSurface::NumberPlate});
    }

    GridPatchSettings glass;
    glass.Thickness = 0.005f;
    glass.Gap = 0.002f;
    // Sets the pane slightly behind the painted skin around it.
    glass.Lift = -0.004f;
    glass.InnerSubMesh = 0;
    glass.WallSubMesh = 0;
    for (auto [region, name, role] : {std::tuple{EBodyRegion::Windscreen, "Windscreen", ECarPartRole::Windscreen},
                                      std::tuple{EBodyRegion::RearWindow, "RearWindow", ECarPartRole::RearWindow}}) {
        MeshSection pane = Shell({region}, glass, 1, false);
        const Vector3 origin = centreOf(pane);
        add(name, role, ECarPartPlacement::Centre, "", origin, Vector3::zero(), std::move(pane), {ECarSurface::Glass});
    }

    GridPatchSettings door;
    door.Thickness = 0.028f;
    door.Gap = 0.002f;
    door.InnerSubMesh = 1;
    door.WallSubMesh = 1;
    const EBodyRegion windows[] = {EBodyRegion::WindowFrontLeft, EBodyRegion::WindowFrontRight, EBodyRegion::WindowRearLeft,
                                   EBodyRegion::WindowRearRight};
    const char* windowNames[] = {"SideWindow_FL", "SideWindow_FR", "SideWindow_RL", "SideWindow_RR"};
    for (int i = 0; i < 4; ++i) {
        const RegionInfo& info = Doors[i];
        if (!HasRegion(info.Region))
            continue;
        const Vector3 hinge = DoorHinge(info.Region);
        MeshSection skin = Shell({info.Region}, door, 2, true);
        decorate(info.Region, skin);
        CarPartGeometry* part = add(info.Name, info.Role, info.Placement, "", hinge, Vector3::zero(), std::move(skin),
                                    {ECarSurface::Paint, ECarSurface::Trim});
        part->HingeAxis = Vector3::up();
        // The doors mirror each other, so the sign flips with the side and both swing outward.
        part->OpenAngle = IsLeft(info.Placement) ? 62.0f : -62.0f;
        if (HasRegion(windows[i])) {
            MeshSection pane = Shell({windows[i]}, glass, 1, false);
            const Vector3 origin = centreOf(pane);
            // The door is the parent and its hinge the parent origin, so the pane swings with the
            // door.
            add(windowNames[i], ECarPartRole::SideWindow, info.Placement, info.Name, origin, hinge, std::move(pane), {ECarSurface::Glass});
        }
    }
    // Quarter windows have no parent, as they stay put when the doors open.
    for (auto [region, name, placement] : {std::tuple{EBodyRegion::QuarterLeft, "SideWindow_QL", ECarPartPlacement::RearLeft},
                                           std::tuple{EBodyRegion::QuarterRight, "SideWindow_QR", ECarPartPlacement::RearRight}}) {
        if (!HasRegion(region))
            continue;
        MeshSection pane = Shell({region}, glass, 1, false);
        const Vector3 origin = centreOf(pane);
        add(name, ECarPartRole::SideWindow, placement, "", origin, Vector3::zero(), std::move(pane), {ECarSurface::Glass});
    }

    // Foam lies over everything the foam gun reaches: all but the underbody and wheel wells.
    // It needs no panel's detail, so it takes every other section of the skin.
    const SurfaceGrid& skin = _surface.grid();
    std::vector<int> rows;
    for (int r = 0; r < skin.Rows; r += 2)
        rows.push_back(r);
    // The last row is needed or the foam would stop short of the end. Ten rows give 0, 2, 4, 6, 8
    // and then 9; nine rows already end on 8.
    if (rows.back() != skin.Rows - 1)
        rows.push_back(skin.Rows - 1);
    // The columns are kept in full, so HalfOfCell still fits the coarse grid's columns below.
    SurfaceGrid coarse(static_cast<int>(rows.size()), skin.Columns, true);
    coarse.RowFlattening.resize(rows.size() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < skin.Columns; ++c)
            coarse.At(static_cast<int>(i), c) = skin.At(rows[i], c);
        // There is one flattening value per cell row, one fewer than the rows of points; a coarse
        // cell row takes that of the first fine row it covers.
        if (i + 1 < rows.size())
            coarse.RowFlattening[i] = skin.FlatteningOf(rows[i]);
    }
    // Must wait until all points are copied, since the normals depend on neighbouring points and
    // the foam is lifted off the skin.
    coarse.ComputeNormals();
    std::vector<int> foamCells(static_cast<std::size_t>(coarse.CellCount()), -1);
    for (int r = 0; r < coarse.CellRows(); ++r)
        for (int c = 0; c < coarse.CellColumns(); ++c) {
            bool left = false;
            // The same limit as the underbody test in Classify, so foam starts where the underbody
            // ends.
            if (_surface.HalfOfCell(c, left) >= _surface.rails().LowerCorner)
                foamCells[static_cast<std::size_t>(coarse.CellIndex(r, c))] = 0;
        }
    GridPatchSettings foam;
    foam.Lift = 0.012f;
    MeshSection foamPiece(1);
    GridPatchMesher::Emit(coarse, foamCells, foam, foamPiece.Mesh, foamPiece.Islands);
    add("FoamLayer", ECarPartRole::FoamLayer, ECarPartPlacement::Centre, "", Vector3::zero(), Vector3::zero(), std::move(foamPiece),
        {ECarSurface::Foam});
}

} // namespace Content::Cars
