#pragma once
// Small closed shapes the car's parts are made of: boxes with rounded edges (seats, mats,
// dashboard, mirrors) and lathed rings (tyres, rims, steering wheel). Each comes centred on the
// origin with outward normals and its UV islands not yet packed.
#include "content/cars/geometry/MeshSection.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <vector>

namespace Content::Cars {

class ShapeBuilders {
public:
    // A box of the given half extents with every edge rounded by radius; about one row of
    // vertices per `step` metres on the flat parts. `deform` (optional) moves each point
    // afterwards; normals follow.
    static MeshSection RoundedBox(Engine::Vector3 halfExtents, float radius, float step = 0.1f,
                                const std::function<Engine::Vector3(Engine::Vector3)>& deform = {});
    // A closed profile loop of (axial, radius) points turned about the X axis in `segments`
    // steps; `shape` (optional) moves a point given its loop index and angle (radians).
    static MeshSection Lathe(const std::vector<Engine::Vector2>& loop, int segments,
                           const std::function<Engine::Vector3(Engine::Vector3, int, float)>& shape = {});
    // A closed tube of circular section (radius) along a path of points (open ends capped).
    static MeshSection Tube(const std::vector<Engine::Vector3>& path, float radius, int sides = 10);
};

} // namespace Content::Cars
