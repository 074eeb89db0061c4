/*
 * Registers a collider with its world's physics while it is enabled, and turns bare shape hits
 * into full hit records.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    // On every false return the caller's hit is left unchanged.
    if (ray.direction == Vector3::zero())
        return false;
    auto shape = CastRay(ray.origin, ray.direction, maxDistance);
    if (!shape)
        return false;
    hit = MakeHit(*shape);
    return true;
}

RaycastHit Collider::MakeHit(const ShapeHit& shape) const
{
    RaycastHit hit;
    hit.point = shape.point;
    hit.normal = shape.normal;
    hit.distance = shape.t;
    hit.collider = const_cast<Collider*>(this);
    hit.transform = transform();
    // Describes the latest cast, so the record must be made before this collider is cast against
    // again.
    hit.triangleIndex = lastTriangle();
    return hit;
}

void Collider::OnEnable()
{
    if (World* w = world())
        PhysicsWorld::Of(*w).Add(this);
}

void Collider::OnDisable()
{
    // Looks the physics system up and skips removal when there is none.
    if (World* w = world())
        if (auto* physics = w->GetSystem<PhysicsWorld>())
            physics->Remove(this);
}

} // namespace Engine
