#pragma once
// The named points of a car model besides the wheels and the hard dirt: trash and dirt places
// in the cabin, the leaves' drop area, paint-scratch spots, seat damage spots and the camera
// views of the stages (with what each interior view sees).
#include "content/cars/geometry/BodyProjector.h"
#include "content/cars/geometry/BodySurface.h"
#include "content/cars/geometry/CarModelGeometry.h"
#include "content/cars/geometry/InteriorGeometry.h"

namespace Content::Cars {

class CarAnchorLayout {
public:
    static void Add(CarModelGeometry& model, const BodySurface& surface, const BodyProjector& projector,
                    const InteriorGeometry& interior);
};

} // namespace Content::Cars
