#pragma once
// Head and tail lights: rounded lenses laid on the nose's and the tail's corners, standing a
// little proud of the paint, each a closed shell (lens on top, housing behind).
#include "content/cars/geometry/BodyProjector.h"
#include "content/cars/geometry/BodySurface.h"
#include "content/cars/geometry/MeshSection.h"

namespace Content::Cars {

class LampGeometry {
public:
    LampGeometry(const BodySurface& surface, const BodyProjector& projector);

    SkinOutline HeadLight(bool left) const;
    SkinOutline TailLight(bool left) const;
    // Sub-mesh 0 the lens, 1 the housing.
    MeshSection Lamp(const SkinOutline& outline) const;

private:
    SkinOutline Corner(bool left, bool front, float x, float y, float halfWidth, float halfHeight, float exponent) const;

    const BodySurface& _surface;
    const BodyProjector& _projector;
};

} // namespace Content::Cars
