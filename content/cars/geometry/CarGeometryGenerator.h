#pragma once
// Makes every mesh of a car model from its shape: the body and its panels, glass, lamps,
// mirrors, wheels, the interior, dirt and mud patches, and the anchor points (see
// CarModelGeometry.h for how a car template uses the result). Deterministic: the same shape
// gives the same bytes.
#include "content/cars/geometry/CarModelGeometry.h"
#include "content/cars/geometry/CarShape.h"

namespace Content::Cars {

class CarGeometryGenerator {
public:
    static CarModelGeometry Generate(const CarShape& shape);
};

} // namespace Content::Cars
