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

const std::vector<PaintableMesh*>& PaintTargets::Registered(World& world)
{
    return PaintRegistry::Of(world).paintables();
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
    frame.localCenter = frame.localToWorld.inverse().MultiplyPoint3x4(center);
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
