#pragma once
// The colliders of one World and the queries over them. Colliders add themselves while they
// are enabled on active objects; shapes are read from their transforms at query time.
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerContacts2D.h"

#include <span>
#include <vector>

namespace Engine {

class Collider;
class Collider2D;
class World;

class PhysicsWorld : public IWorldSystem {
public:
    static constexpr int AllLayers = -1;

    // The world's physics, made on first use.
    static PhysicsWorld& Of(World& world);

    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);

    // Nearest non-trigger collider on a layer of layerMask along the ray, within maxDistance.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) const;
    bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask) const;
    // One hit per collider met, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask) const;
    // Colliders (triggers included) whose shape reaches into the sphere, in the order added.
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask) const;

    // 2D colliders (triggers included) overlapping the circle, written into results; returns
    // how many were written (the rest are not seen).
    int OverlapCircle(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask) const;

    // After Update: 2D trigger enter and exit for the pairs that began or stopped touching.
    void OnAfterUpdate() override;

private:
    template <typename Cast>
    bool Nearest(const Ray& ray, float maxDistance, int layerMask, float grow, Cast&& cast, RaycastHit& hit) const;

    std::vector<Collider*> _colliders;
    std::vector<Collider2D*> _colliders2D;
    TriggerContacts2D _triggerContacts2D;
};

// The current world's physics, for call sites that have no world at hand.
class Physics {
public:
    static constexpr int AllLayers = PhysicsWorld::AllLayers;
    static constexpr float MaxDistance = 3.402823466e+38f;

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = MaxDistance, int layerMask = AllLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = MaxDistance,
                        int layerMask = AllLayers);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = MaxDistance,
                           int layerMask = AllLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = MaxDistance, int layerMask = AllLayers);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers);
};

class Physics2D {
public:
    static int OverlapCircle(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask = PhysicsWorld::AllLayers);
};

} // namespace Engine
