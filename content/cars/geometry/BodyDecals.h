#pragma once
// What is laid on the painted skin besides the lamps: the grille and air intakes (dark trim on
// the bumpers), the mud band inside each wheel arch and the caked hard-dirt patches.
#include "content/cars/geometry/BodyProjector.h"
#include "content/cars/geometry/BodySurface.h"
#include "content/cars/geometry/MeshSection.h"

#include <vector>

namespace Content::Cars {

struct HardDirtSpot {
    SkinOutline Outline;
    SkinHit At;
};

class BodyDecals {
public:
    BodyDecals(const BodySurface& surface, const BodyProjector& projector);

    // Trim laid on a bumper (sub-mesh 1 of a panel piece, 0 unused).
    MeshSection FrontGrille() const;
    MeshSection RearDiffuser() const;
    // A number plate on the nose or the tail: sub-mesh 2 its face, 1 its edges.
    MeshSection NumberPlate(bool front) const;
    // The handle on a door's skin near its rear edge (trim, sub-mesh 1), in car space.
    MeshSection DoorHandle(bool frontDoor, bool left) const;
    // Two rails along the roof's edges on their feet (one sub-mesh), for off-roaders.
    MeshSection RoofRails() const;
    // A band along the arch over one wheel, in car space: UV0.x runs 0 at the arch's front end
    // to 1 at its rear end, UV0.y across the band; one-sided, a little off the paint.
    MeshBuilder FenderMud(bool front, bool left) const;
    // Hard-dirt patches on the lower body (fenders, sills, quarters), away from the doors.
    std::vector<HardDirtSpot> HardDirtSpots() const;
    MeshSection HardDirt(const HardDirtSpot& spot) const;

private:
    MeshSection Trim(const SkinOutline& outline) const;

    const BodySurface& _surface;
    const BodyProjector& _projector;
};

} // namespace Content::Cars
