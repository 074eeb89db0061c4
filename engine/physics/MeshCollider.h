#pragma once
// A triangle mesh as a collider, hit from its front faces only: its shared mesh, or the
// object's MeshFilter mesh when it has none. The BVH is built on first use and again whenever
// the mesh is replaced or changed.
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleBvh.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Mesh;

class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    Bounds worldBounds() const override;
    std::optional<ShapeHit> CastRay(Vector3 origin, Vector3 dir, float maxDistance) const override;
    std::optional<ShapeHit> CastSphere(Vector3 origin, Vector3 dir, float radius, float maxDistance) const override;
    bool OverlapsSphere(Vector3 center, float radius) const override;
    int lastTriangle() const override { return _lastTriangle; }

private:
    const TriangleBvh* Bvh() const;
    std::optional<ShapeHit> ToWorld(const std::optional<BvhHit>& local, float distanceScale) const;

    std::shared_ptr<Mesh> _mesh;
    mutable std::unique_ptr<TriangleBvh> _bvh;
    mutable const Mesh* _bvhMesh = nullptr;
    mutable uint64_t _bvhVersion = 0;
    mutable int _lastTriangle = -1;
};

} // namespace Engine
