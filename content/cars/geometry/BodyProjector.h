#pragma once
// Lays shapes onto the body's skin: a rounded outline drawn in a plane facing the body is cast
// onto the skin point by point, giving a grid that follows the surface (lamps, grilles, mud,
// hard dirt). Casts hit the skin's outer side only.
#include "content/cars/geometry/BodySurface.h"
#include "content/cars/geometry/MeshSection.h"
#include "content/cars/geometry/SurfaceGrid.h"
#include "engine/physics/TriangleBvh.h"

#include <optional>
#include <vector>

namespace Content::Cars {

struct SkinHit {
    Engine::Vector3 Point;
    Engine::Vector3 Normal; // outward
};

// A rounded outline in the plane across Normal: |u/HalfWidth|^n + |v/HalfHeight|^n <= 1 with
// u along Right, v along Up.
struct SkinOutline {
    Engine::Vector3 Centre; // a point near the skin; the outline is cast from outside through it
    Engine::Vector3 Normal; // toward the outside
    Engine::Vector3 Up;
    float HalfWidth = 0.1f;
    float HalfHeight = 0.05f;
    float Exponent = 4.0f;
    int Rings = 5;
    int Segments = 32;
    float Wobble = 0.0f; // irregular edge (mud patches): radius varies by this share
    float Seed = 0.0f;

    // Upright (Up along world up) outline of the given size.
    static SkinOutline Facing(Engine::Vector3 centre, Engine::Vector3 normal, float halfWidth, float halfHeight, float exponent,
                              int rings, int segments)
    {
        SkinOutline o;
        o.Centre = centre;
        o.Normal = normal;
        o.Up = Engine::Vector3::up();
        o.HalfWidth = halfWidth;
        o.HalfHeight = halfHeight;
        o.Exponent = exponent;
        o.Rings = rings;
        o.Segments = segments;
        return o;
    }
};

class BodyProjector {
public:
    explicit BodyProjector(const BodySurface& surface);

    // The skin where a ray from far outside along -outward through `through` meets it.
    std::optional<SkinHit> Cast(Engine::Vector3 through, Engine::Vector3 outward) const;
    // The outline laid on the skin as a polar grid (row 0 the centre), cells facing outward.
    SurfaceGrid Patch(const SkinOutline& outline) const;
    // A laid patch as a closed shell standing `lift` off the skin, `thickness` deep: its top in
    // sub-mesh `top`, its sides and back in `rest`.
    static MeshSection Shell(const SurfaceGrid& patch, float lift, float thickness, int subMeshes, int top, int rest);
    // The outline's point at polar coordinates (rho 0..1, angle in radians), in its plane.
    static Engine::Vector3 OutlinePoint(const SkinOutline& outline, float rho, float angle);

private:
    Engine::TriangleBvh _bvh;
};

} // namespace Content::Cars
