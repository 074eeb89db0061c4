#include "engine/paint/PaintTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/paint/PaintRegistry.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

// The local point an affine matrix takes to world (zero when it is singular, as the full inverse
// gives): the rows of the inverse are cross products of the columns, a fraction of the cost of a
// 4 x 4 inverse on every hit.
Vector3 AffineInverse(const Matrix4x4& m, Vector3 world)
{
    const Vector3 c0(m.GetColumn(0)), c1(m.GetColumn(1)), c2(m.GetColumn(2)), t(m.GetColumn(3));
    const Vector3 r0 = Vector3::Cross(c1, c2), r1 = Vector3::Cross(c2, c0), r2 = Vector3::Cross(c0, c1);
    const float det = Vector3::Dot(c0, r0);
    if (det == 0.0f)
        return Vector3::zero();
    const Vector3 d = world - t;
    return Vector3(Vector3::Dot(r0, d), Vector3::Dot(r1, d), Vector3::Dot(r2, d)) * (1.0f / det);
}

} // namespace

const std::vector<PaintableMesh*>& PaintTargets::Registered(World& world, PaintRegistry* registry)
{
    return (registry ? *registry : PaintRegistry::Of(world)).paintables();
}

bool PaintTargets::Usable(PaintableMesh& paintable, const PaintTargetFilter& filter)
{
    if (!paintable.paintable())
        return false;
    if (filter.TargetTexture || filter.TargetModel)
        return true; // aimed: layers do not matter
    const int layer = paintable.gameObject()->layer();
    return layer >= 0 && layer <= 31 && ((static_cast<unsigned>(filter.LayerMask) >> layer) & 1u) != 0;
}

bool PaintTargets::Frame(PaintableMesh& paintable, Vector3 center, float radius, PaintFrame& frame)
{
    const std::shared_ptr<Mesh> mesh = paintable.mesh();
    if (!mesh)
        return false;
    frame.localToWorld = paintable.transform()->localToWorldMatrix();
    frame.localCenter = AffineInverse(frame.localToWorld, center);
    // Scale per axis from the matrix columns.
    const float sx = Vector3(frame.localToWorld.GetColumn(0)).magnitude();
    const float sy = Vector3(frame.localToWorld.GetColumn(1)).magnitude();
    const float sz = Vector3(frame.localToWorld.GetColumn(2)).magnitude();
    const float smallest = std::max(std::min({sx, sy, sz}), 1e-12f);
    frame.localRadius = radius / smallest;
    frame.uniformScale = std::fabs(sx - sy) <= 1e-5f * sx && std::fabs(sx - sz) <= 1e-5f * sx;
    // The local sphere holds the world one, so a miss of the mesh's box is a true miss.
    return mesh->bounds().SqrDistance(frame.localCenter) <= frame.localRadius * frame.localRadius;
}

bool PaintTargets::Prepare(PaintableMesh& paintable, PaintableTexture& texture, const PaintFrame& frame, PaintTarget& target)
{
    if (!texture.activated())
        return false;
    target.paintable = &paintable;
    target.texture = &texture;
    target.map = paintable.SurfaceMap(texture);
    if (!target.map)
        return false;
    target.localToWorld = frame.localToWorld;
    target.localCenter = frame.localCenter;
    target.localRadius = frame.localRadius;
    target.uniformScale = frame.uniformScale;
    return true;
}

} // namespace Engine
