#pragma once
// Cuts the body's skin into its panels: every cell of the BodySurface grid belongs to the body
// shell, the bonnet, the boot lid, a bumper, a door or a window, and is paint or black trim.
// Each panel becomes a part: a closed shell of its cells with a thickness, its edges pulled in
// a few millimetres so the seams show.
#include "content/cars/geometry/BodySurface.h"
#include "content/cars/geometry/CarModelGeometry.h"
#include "content/cars/geometry/GridPatchMesher.h"
#include "content/cars/geometry/MeshSection.h"

#include <functional>

#include <cstdint>
#include <vector>

namespace Content::Cars {

enum class EBodyRegion : uint8_t {
    Body,
    Bonnet,
    BootLid,
    BumperFront,
    BumperRear,
    DoorFrontLeft,
    DoorFrontRight,
    DoorRearLeft,
    DoorRearRight,
    Windscreen,
    RearWindow,
    WindowFrontLeft,
    WindowFrontRight,
    WindowRearLeft,
    WindowRearRight,
    QuarterLeft,
    QuarterRight,
};

struct BodyCell {
    EBodyRegion Region = EBodyRegion::Body;
    bool Trim = false;
};

class BodyPanels {
public:
    explicit BodyPanels(const BodySurface& surface);

    const std::vector<BodyCell>& cells() const { return _cells; }
    bool HasRegion(EBodyRegion region) const;

    // Adds extra pieces to a panel's mesh before it is finished (a grille on the bumper); its
    // sub-meshes are those of the panel: 0 paint, 1 trim (bumpers: 2 number plate).
    using Decorate = std::function<void(EBodyRegion, MeshSection&)>;
    // The painted panels, the glass and the foam layer as parts (doors with their windows).
    void AddParts(CarModelGeometry& model, const Decorate& decorate) const;
    // The inner door panel of a door, shaped along the door's inside; in car space.
    MeshSection DoorPanel(EBodyRegion door) const;
    // Where a door turns, in car space.
    Engine::Vector3 DoorHinge(EBodyRegion door) const;

private:
    BodyCell Classify(int row, int column) const;
    // A shell of the cells of the regions: sub-mesh 0 paint (or all, without trimApart), 1 trim.
    MeshSection Shell(const std::vector<EBodyRegion>& regions, const GridPatchSettings& settings, int subMeshes, bool trimApart) const;
    MeshSection Emit(const std::vector<int>& cellSubMesh, const GridPatchSettings& settings, int subMeshes) const;

    const BodySurface& _surface;
    std::vector<BodyCell> _cells;
};

} // namespace Content::Cars
