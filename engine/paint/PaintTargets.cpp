#include "engine/paint/PaintTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/paint/PaintRegistry.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

std::vector<PaintableMesh*> PaintTargets::Candidates(World& world, const PaintTargetFilter& filter)
{
    if (PaintableTexture* texture = filter.TargetTexture.get()) {
        PaintableMesh* owner = texture->owner();
        return owner ? std::vector<PaintableMesh*>{owner} : std::vector<PaintableMesh*>{};
    }
    if (PaintableMesh* model = filter.TargetModel.get())
        return {model};
    return PaintRegistry::Of(world).paintables(); // a copy: painting never changes the list
}

bool PaintTargets::Reaches(PaintableMesh& paintable, const PaintTargetFilter& filter, Vector3 center, float radius)
{
    if (!paintable.paintable())
        return false;
    if (!filter.TargetTexture && !filter.TargetModel) {
        const int layer = paintable.gameObject()->layer();
        if (layer < 0 || layer > 31 || ((static_cast<unsigned>(filter.LayerMask) >> layer) & 1u) == 0)
            return false;
    }
    return paintable.worldBounds().SqrDistance(center) <= radius * radius;
}

std::vector<PaintableTexture*> PaintTargets::TexturesOf(PaintableMesh& paintable, const PaintTargetFilter& filter)
{
    if (PaintableTexture* texture = filter.TargetTexture.get())
        return {texture};
    std::vector<PaintableTexture*> out;
    for (PaintableTexture* texture : paintable.textures())
        if (texture->Group == filter.Group)
            out.push_back(texture);
    return out;
}

bool PaintTargets::Prepare(PaintableMesh& paintable, PaintableTexture& texture, Vector3 center, float radius, PaintTarget& target)
{
    if (!texture.activated())
        return false;
    target.paintable = &paintable;
    target.texture = &texture;
    target.map = paintable.SurfaceMap(texture);
    if (!target.map)
        return false;
    const Transform* t = paintable.transform();
    target.localToWorld = t->localToWorldMatrix();
    target.localCenter = t->InverseTransformPoint(center);
    const Vector3 s = t->lossyScale();
    const float sx = std::fabs(s.x), sy = std::fabs(s.y), sz = std::fabs(s.z);
    const float smallest = std::max(std::min({sx, sy, sz}), 1e-12f);
    target.localRadius = radius / smallest;
    target.uniformScale = std::fabs(sx - sy) <= 1e-5f * sx && std::fabs(sx - sz) <= 1e-5f * sx;
    return true;
}

} // namespace Engine
