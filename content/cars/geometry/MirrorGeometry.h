#pragma once
// An exterior mirror: a rounded housing on a short arm, its glass facing back. Built for the
// right side in its own space (origin where the arm meets the door, +X away from the car).
#include "content/cars/geometry/BodySurface.h"
#include "content/cars/geometry/MeshSection.h"

namespace Content::Cars {

class MirrorGeometry {
public:
    explicit MirrorGeometry(const BodySurface& surface);

    // Where the arm meets the door skin, in car space.
    Engine::Vector3 Mount(bool left) const;
    // Sub-mesh 0 the housing (paint), 1 the glass, 2 the arm (trim).
    MeshSection Mirror() const;

private:
    const BodySurface& _surface;
    float _scale = 1.0f;
};

} // namespace Content::Cars
