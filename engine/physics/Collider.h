#pragma once
// Base of the 3D colliders. An enabled collider on an active object takes part in the queries
// of its world's PhysicsWorld; its shape follows its transform at query time, so moving objects
// need no sync step. Triggers are skipped by casts.
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/physics/Intersections.h"
#include "engine/physics/RaycastHit.h"

#include <optional>

namespace Engine {

class Collider : public Component {
public:
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }

    // This collider alone, whatever its layer or trigger flag.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // -- shape queries in world space (dir unit length); used by PhysicsWorld
    virtual Bounds worldBounds() const = 0;
    virtual std::optional<ShapeHit> CastRay(Vector3 origin, Vector3 dir, float maxDistance) const = 0;
    virtual std::optional<ShapeHit> CastSphere(Vector3 origin, Vector3 dir, float radius, float maxDistance) const = 0;
    virtual bool OverlapsSphere(Vector3 center, float radius) const = 0;
    // Triangle of the last CastRay/CastSphere hit on a mesh collider, -1 otherwise.
    virtual int lastTriangle() const { return -1; }

    void OnEnable() override;
    void OnDisable() override;

    // Fills a hit record for this collider.
    RaycastHit MakeHit(const ShapeHit& shape) const;

private:
    bool _isTrigger = false;
};

} // namespace Engine
