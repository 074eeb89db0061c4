/*
 * Casts and overlap tests run in the mesh's local space against a cached triangle tree, and cast
 * results are carried back to world space. Each query first goes through Bvh(), which rebuilds the
 * tree when its source has changed. Both casts end in ToWorld(), which scales the distance, maps
 * point and normal, and records the triangle. The cache and the last triangle are mutable because
 * these const queries write them.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    _mesh = std::move(mesh);
    _bvh.reset();
    _bvhMesh = nullptr;
}

const TriangleBvh* MeshCollider::Bvh() const
{
    // Without a mesh of its own it collides with the object's rendered mesh.
    const Mesh* mesh = _mesh.get();
    if (!mesh)
        if (auto* filter = GetComponent<MeshFilter>())
            mesh = filter->sharedMesh().get();
    if (!mesh)
        return nullptr;
    // The tree is keyed on mesh pointer and version, so a different mesh in the MeshFilter and a
    // new version of the same mesh both cause a rebuild here.
    if (!_bvh || _bvhMesh != mesh || _bvhVersion != mesh->version()) {
        const std::vector<uint32_t> indices = mesh->triangles();
        _bvh = std::make_unique<TriangleBvh>(mesh->vertices(), indices);
        _bvhMesh = mesh;
        _bvhVersion = mesh->version();
    }
    return _bvh.get();
}

Bounds MeshCollider::worldBounds() const
{
    const TriangleBvh* bvh = Bvh();
    if (!bvh || bvh->empty())
        return Bounds(transform()->position(), Vector3::zero());
    // The eight corners of the local box, carried to world space.
    const Bounds local = bvh->bounds();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // Starts as a zero-size box on a real corner; starting at the world origin would stretch the
    // result to that point. The bits of i pick each corner: 5 (binary 101) takes max x, min y, max
    // z.
    Bounds out(m.MultiplyPoint3x4(local.min()), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner(i & 1 ? local.max().x : local.min().x, i & 2 ? local.max().y : local.min().y,
                             i & 4 ? local.max().z : local.min().z);
        out.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return out;
}

std::optional<ShapeHit> MeshCollider::ToWorld(const std::optional<BvhHit>& local, float distanceScale) const
{
    _lastTriangle = -1;
    if (!local)
        return std::nullopt;
    ShapeHit hit = local->shape;
    const Transform* t = transform();
    hit.t = local->shape.t * distanceScale;
    hit.point = t->TransformPoint(local->shape.point);
    // Normals go through the inverse transpose so non-uniform scale keeps them perpendicular.
    const Matrix4x4 inverse = t->worldToLocalMatrix();
    hit.normal = inverse.transpose().MultiplyVector(local->shape.normal).normalized();
    _lastTriangle = local->triangle;
    return hit;
}

std::optional<ShapeHit> MeshCollider::CastRay(Vector3 origin, Vector3 dir, float maxDistance) const
{
    const TriangleBvh* bvh = Bvh();
    if (!bvh)
        return std::nullopt;
    // The local direction keeps its length, so the ray parameter is the world distance.
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    return ToWorld(bvh->Raycast(toLocal.MultiplyPoint3x4(origin), toLocal.MultiplyVector(dir), maxDistance), 1.0f);
}

std::optional<ShapeHit> MeshCollider::CastSphere(Vector3 origin, Vector3 dir, float radius, float maxDistance) const
{
    const TriangleBvh* bvh = Bvh();
    if (!bvh)
        return std::nullopt;
    // Exact for uniform scale; the sphere is scaled by the direction's stretch otherwise.
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    const Vector3 localDir = toLocal.MultiplyVector(dir);
    // Under a uniform scale of 2 a unit dir shrinks to 0.5, so radius 1 becomes 0.5 and a limit of
    // 10 becomes 5; a local hit at 3 returns as 6.
    const float stretch = localDir.magnitude();
    if (stretch <= 0.0f)
        return std::nullopt;
    auto local = bvh->SphereCast(toLocal.MultiplyPoint3x4(origin), localDir / stretch, radius * stretch, maxDistance * stretch);
    return ToWorld(local, 1.0f / stretch);
}

bool MeshCollider::OverlapsSphere(Vector3 center, float radius) const
{
    const TriangleBvh* bvh = Bvh();
    if (!bvh)
        return false;
    const Vector3 s = transform()->lossyScale();
    // The small floor keeps the divisor above zero when every scale is zero. With a largest scale
    // of 4, a radius of 2 becomes 0.5 in local space.
    const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z), 1e-12f});
    return bvh->OverlapsSphere(transform()->InverseTransformPoint(center), radius / scale);
}

} // namespace Engine
