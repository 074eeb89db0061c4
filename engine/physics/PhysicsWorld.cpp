/*
 * Keeps unowned lists of 3D and 2D colliders and answers casts and overlaps by scanning them in
 * the order added. The 3D queries filter by layer and world box before asking a collider for its
 * exact shape test, and casts also skip triggers. Nearest() serves both single-hit casts and
 * narrows the range with each hit. The static Physics and Physics2D calls forward to the current
 * World's PhysicsWorld and report nothing found when no World is current.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace Engine {

namespace {

bool OnLayer(const Component* c, int layerMask)
{
    const int layer = c->gameObject()->layer();
    // The range check comes first because shifting by a negative amount, or by 32 or more, is
    // undefined. As unsigned, a mask of -1 has all bits set and admits layers 0 to 31; a mask of 5
    // admits layers 0 and 2.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

// Broad phase: the ray meets the collider's box (grown by the cast radius) within maxDistance.
bool MayHit(const Collider* c, const Ray& ray, float maxDistance, float grow)
{
    Bounds b = c->worldBounds();
    // Twice the radius, once for each side of the box.
    b.Expand(grow * 2.0f);
    float enter = 0.0f;
    return b.IntersectRay(ray, enter) && enter <= maxDistance;
}

template <typename T>
void EraseOne(std::vector<T*>& list, T* item)
{
    // Removing one entry is enough because Add() refuses duplicates. The others keep their order,
    // and an item not in the list is ignored.
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

} // namespace

PhysicsWorld& PhysicsWorld::Of(World& world)
{
    if (auto* existing = world.GetSystem<PhysicsWorld>())
        return *existing;
    return world.EmplaceSystem<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider* collider)
{
    if (std::find(_colliders.begin(), _colliders.end(), collider) == _colliders.end())
        _colliders.push_back(collider);
}

void PhysicsWorld::Remove(Collider* collider) { EraseOne(_colliders, collider); }

void PhysicsWorld::Add(Collider2D* collider)
{
    if (std::find(_colliders2D.begin(), _colliders2D.end(), collider) == _colliders2D.end())
        _colliders2D.push_back(collider);
}

void PhysicsWorld::Remove(Collider2D* collider) { EraseOne(_colliders2D, collider); }

template <typename Cast>
bool PhysicsWorld::Nearest(const Ray& ray, float maxDistance, int layerMask, float grow, Cast&& cast, RaycastHit& hit) const
{
    // The negated comparison refuses NaN as well as negative distances. When nothing is hit, the
    // caller's hit is left untouched.
    if (ray.direction == Vector3::zero() || !(maxDistance >= 0.0f))
        return false;
    bool found = false;
    float best = maxDistance;
    for (Collider* c : _colliders) {
        if (c->isTrigger() || !OnLayer(c, layerMask) || !MayHit(c, ray, best, grow))
            continue;
        if (auto shape = cast(c, best)) {
            // Limits both the box test and the shape test of the colliders still to come: after a
            // hit at 4, a box entered at 6 is dropped without a shape test.
            best = shape->t;
            hit = c->MakeHit(*shape);
            found = true;
        }
    }
    return found;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) const
{
    return Nearest(ray, maxDistance, layerMask, 0.0f,
                   [&](const Collider* c, float limit) { return c->CastRay(ray.origin, ray.direction, limit); }, hit);
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask) const
{
    return Nearest(ray, maxDistance, layerMask, radius,
                   [&](const Collider* c, float limit) { return c->CastSphere(ray.origin, ray.direction, radius, limit); },
                   hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) const
{
    std::vector<RaycastHit> hits;
    if (ray.direction == Vector3::zero())
        return hits;
    // Unlike in Nearest(), the limit is not narrowed, since hits behind other hits are wanted too.
    for (Collider* c : _colliders) {
        if (c->isTrigger() || !OnLayer(c, layerMask) || !MayHit(c, ray, maxDistance, 0.0f))
            continue;
        if (auto shape = c->CastRay(ray.origin, ray.direction, maxDistance))
            hits.push_back(c->MakeHit(*shape));
    }
    // A stable sort, so colliders at equal distance stay in the order they were added.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask) const
{
    std::vector<Collider*> found;
    for (Collider* c : _colliders) {
        // The box encloses the shape, so a box farther away than the radius rules the shape out
        // cheaply. Comparing squares saves a root.
        if (!OnLayer(c, layerMask) || c->worldBounds().SqrDistance(center) > radius * radius)
            continue;
        if (c->OverlapsSphere(center, radius))
            found.push_back(c);
    }
    return found;
}

int PhysicsWorld::OverlapCircle(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask) const
{
    int count = 0;
    for (Collider2D* c : _colliders2D) {
        // Tested before the write, so an empty span gives 0 and a full one ends the scan.
        if (count >= static_cast<int>(results.size()))
            break;
        if (OnLayer(c, layerMask) && c->OverlapsCircle(point, radius))
            results[count++] = c;
    }
    return count;
}

void PhysicsWorld::OnAfterUpdate()
{
    _triggerContacts2D.Update(_colliders2D);
}

// ---- the current world's physics

namespace {

PhysicsWorld* CurrentPhysics()
{
    World* w = World::Current();
    // Of() creates the physics if the World has none yet, so null means only that no World is
    // current.
    return w ? &PhysicsWorld::Of(*w) : nullptr;
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask)
{
    PhysicsWorld* p = CurrentPhysics();
    return p && p->Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask)
{
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask)
{
    PhysicsWorld* p = CurrentPhysics();
    return p && p->SphereCast(ray, radius, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask)
{
    PhysicsWorld* p = CurrentPhysics();
    return p ? p->RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask)
{
    PhysicsWorld* p = CurrentPhysics();
    return p ? p->OverlapSphere(center, radius, layerMask) : std::vector<Collider*>{};
}

int Physics2D::OverlapCircle(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask)
{
    PhysicsWorld* p = CurrentPhysics();
    return p ? p->OverlapCircle(point, radius, results, layerMask) : 0;
}

} // namespace Engine
