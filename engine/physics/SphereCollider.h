#pragma once
// A sphere in the object's space; its world radius follows the largest scale axis.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 worldCenter() const;
    float worldRadius() const;

    Bounds worldBounds() const override;
    std::optional<ShapeHit> CastRay(Vector3 origin, Vector3 dir, float maxDistance) const override;
    std::optional<ShapeHit> CastSphere(Vector3 origin, Vector3 dir, float castRadius, float maxDistance) const override;
    bool OverlapsSphere(Vector3 point, float otherRadius) const override;
};

} // namespace Engine
