#pragma once
// A box in the object's space: center and size, turned and scaled with the transform.
#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    Bounds worldBounds() const override;
    std::optional<ShapeHit> CastRay(Vector3 origin, Vector3 dir, float maxDistance) const override;
    std::optional<ShapeHit> CastSphere(Vector3 origin, Vector3 dir, float radius, float maxDistance) const override;
    bool OverlapsSphere(Vector3 center, float radius) const override;

private:
    struct Frame {
        Vector3 origin;  // world centre
        Quaternion rotation;
        Vector3 half;    // world half extents along the box's axes
    };
    Frame WorldFrame() const;
    std::optional<ShapeHit> ToWorld(const Frame& f, std::optional<ShapeHit> local) const;
};

} // namespace Engine
