#pragma once
// Material values that suit each surface of a generated car: what the developer views use, and
// a starting point for the car's authored materials. Paint has no colour of its own here: the
// car's paint colour is the job's.
#include "content/cars/geometry/CarModelGeometry.h"
#include "engine/core/Color.h"

namespace Content::Cars {

struct CarSurfaceLook {
    Engine::Color BaseColor;
    float Metallic = 0.0f;
    float Smoothness = 0.3f;
    bool Transparent = false; // glass: alpha blended, BaseColor.a is its opacity
};

class CarSurfaceLooks {
public:
    static CarSurfaceLook Of(ECarSurface surface);
};

} // namespace Content::Cars
