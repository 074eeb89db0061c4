#pragma once
// A path of waypoints (local to the path's transform) that a dolly camera rides along.
// Positions along it are normalised: 0 is the first waypoint, 1 the last, by distance.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace Engine {

class CameraPath : public Component {
public:
    const std::vector<Vector3>& waypoints() const { return _waypoints; }
    void SetWaypoints(std::vector<Vector3> waypoints) { _waypoints = std::move(waypoints); }
    bool looped() const { return _looped; }
    // A looped path returns from the last waypoint to the first.
    void SetLooped(bool value) { _looped = value; }

    float Length() const; // local units
    // World position at a normalised position (clamped to 0..1, wrapped when looped).
    Vector3 EvaluatePosition(float normalized) const;
    // Unit direction of travel there, world space.
    Vector3 EvaluateTangent(float normalized) const;

private:
    std::vector<Vector3> Points() const;
    Vector3 LocalPoint(float normalized, Vector3* tangent) const;

    std::vector<Vector3> _waypoints;
    bool _looped = false;
};

} // namespace Engine
